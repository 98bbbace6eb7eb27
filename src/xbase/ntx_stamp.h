// The stamp of an index file: eight bytes at the end of its header page, where the header holds
// nothing else (the reference runtime leaves them zero and never reads them). The 16-bit version
// alone comes round again after 65,536 writes, so a reader that cached pages long ago could find it
// where it left it; the stamp is drawn anew whenever the version wraps and whenever an undo puts an
// index back, so that the two together never repeat and a reader trusts its pages only while both
// stand where they stood.
#ifndef PALUNDA_XBASE_NTX_STAMP_H_
#define PALUNDA_XBASE_NTX_STAMP_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "xbase/env.h"
#include "xbase/status.h"

namespace xbase {

inline constexpr size_t kNtxVersionAt = 2;
inline constexpr size_t kNtxStampAt = 1016;

// A stamp not drawn before (random, 64 bits).
uint64_t NewNtxStamp();

// The stamp stored at `p` (the header page plus kNtxStampAt), and storing one there.
uint64_t GetNtxStamp(const uint8_t* p);
void PutNtxStamp(uint8_t* p, uint64_t stamp);

// Whether `path` names an index file (.ntx in any case).
bool IsIndexFile(std::string_view path);

// The version the index open as `fd` holds now.
Status ReadIndexVersion(Env& env, int fd, const std::string& path, uint16_t* version);

// After an undo put back older bytes of the index open as `fd`: its version moves past `before`
// (what the file held before the undo, the highest any reader saw) and its stamp is drawn anew, the
// version last, so that no reader trusts the pages it cached of the undone save or of the time
// before it.
Status MoveIndexVersionOn(Env& env, int fd, const std::string& path, uint16_t before);

}  // namespace xbase

#endif  // PALUNDA_XBASE_NTX_STAMP_H_
