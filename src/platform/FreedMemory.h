#pragma once

namespace vidora {

// Gives what a stopped disc's playing held back to the system, and from then on every large
// block (the engine's picture and decoder buffers, from 128 KiB up) as soon as it is freed.
// By default the C library raises its limit for large blocks after the first one is freed and
// keeps every freed buffer for reuse: each Stop and Play left the process about 5 MB larger.
// Not done before the first disc has played: large blocks taken one by one from the system
// make the first start some 50 ms slower. Steady playing allocates no large blocks, so it
// costs playing nothing. Takes a few milliseconds: for a moment when nothing plays.
void returnFreedMemory();

}  // namespace vidora
