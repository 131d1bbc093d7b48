// Counts the locks refused because another holds them: this test program's own `flock`
// stands in front of the C library's (and of file_faults.h) and counts each call it refuses
// with EWOULDBLOCK, so that a test can wait until a store has found the lock held, however
// slow the machine; in another process too, which tells it through a pipe.
#pragma once

namespace quor::testing {

// The refusals so far, in this process.
int lockRefusals();

// Whether more than `before` locks have been refused: waits until they have, or until the
// hang guard runs out (false), which only stops a test whose store never asks for the lock.
bool waitForLockRefusalAfter(int before);

// From now on each refusal in this process writes a byte to `fd` (a pipe's end).
void tellLockRefusalsTo(int fd);

}  // namespace quor::testing
