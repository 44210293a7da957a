#pragma once

namespace zqr::test {

// Loads the made-up sample, ending on kMarketDate, into the sandbox. docs/data.md describes it:
//
//     UPCO   rising,   last close 62.375, root UPC     accounts MAIN and SMALL
//     DOWNE  falling,  last close 43.25,  root DWN     commission code STD
//     LEVEL  sideways, last close 81.50,  root LVL
//     BROAD  an index, last close 612.40, root BRD, with 243 options; INDU, NYA and SPX without any
void load_sample();

}  // namespace zqr::test
