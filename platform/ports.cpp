#include "platform/ports.h"

#include <string>

#include "platform/files.h"

namespace zqr::platform {
namespace {

constexpr int kSerialPorts = 4, kPrinters = 3;

bool send(const std::string& kind, int port, int ports, char character) {
    if (port < 0 || port >= ports) return false;
    File file(kind + std::to_string(port + 1), OpenMode::UpdateOrCreate);
    return file.is_open() &&
           file.write_at(file.size(), std::as_bytes(std::span(&character, 1))) == SysError::None;
}

}  // namespace

bool send_to_serial_port(int port, char character) {
    return send("COM", port, kSerialPorts, character);
}

bool send_to_printer(int printer, char character) {
    return send("LPT", printer, kPrinters, character);
}

}  // namespace zqr::platform
