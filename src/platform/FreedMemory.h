#pragma once

namespace vidora {

// Large blocks (the engine's picture and decoder buffers, from 128 KiB up) go back to the
// system as soon as they are freed, and never stay in the heap for reuse. By default the C
// library raises that limit after the first large block is freed, and from then on keeps what
// each disc start allocated: every Stop and Play left the process about 5 MB larger, up to
// some 60 MB more. Steady playing allocates no large blocks, so this costs it nothing. Called
// once, at the start of the process.
void returnLargeBlocksWhenFreed();

}  // namespace vidora
