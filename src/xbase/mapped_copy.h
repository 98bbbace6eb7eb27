// Copies to and from mapped files that another process may cut short: a page past the file's new
// end makes the copy fail instead of killing the process with SIGBUS.
#ifndef PALUNDA_XBASE_MAPPED_COPY_H_
#define PALUNDA_XBASE_MAPPED_COPY_H_

#include <cstddef>
#include <cstdint>

namespace xbase {

// Runs `access(context)`, which touches mapped bytes; false when it met a page past the end of the
// file behind the mapping (the access stops there, partly done).
bool GuardedAccess(void (*access)(void* context), void* context);

// Copies `size` bytes from `from` to `to`, either of them mapped; false when the file was cut short.
bool CopyMapped(void* to, const void* from, size_t size);

// Reads an index's 16-bit version at `version_at` with acquire order, then its 64-bit stamp at
// `stamp_at` (8-byte aligned), in one access; false when the file was cut short.
bool LoadMappedVersion(const uint8_t* version_at, const uint8_t* stamp_at, uint16_t* version, uint64_t* stamp);

// Stores a 16-bit value at `at` in a mapping with release order; false when the file was cut short.
bool StoreMapped16(uint8_t* at, uint16_t value);

}  // namespace xbase

#endif  // PALUNDA_XBASE_MAPPED_COPY_H_
