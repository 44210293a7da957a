#pragma once

// The serial and printer ports. What is sent to one is added to a file of its name in the current directory.

namespace zqr::platform {

// Ports count from 0: serial port 0 is COM1, and printer 0 is LPT1. False when the character was not sent.
bool send_to_serial_port(int port, char character);
bool send_to_printer(int printer, char character);

}  // namespace zqr::platform
