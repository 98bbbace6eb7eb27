// The stamp of an index file beside its version.
#include "xbase/ntx_stamp.h"

#include <mutex>
#include <random>

#include "xbase/ntx_bytes.h"
#include "xbase/ntx_header.h"
#include "xbase/text_functions.h"

namespace xbase {

uint64_t NewNtxStamp() {
  static std::mutex mutex;
  static std::mt19937_64 random{std::random_device{}()};
  const std::lock_guard<std::mutex> lock(mutex);
  uint64_t stamp = 0;
  while (stamp == 0) stamp = random();  // zero is the stamp of a file never stamped
  return stamp;
}

uint64_t GetNtxStamp(const uint8_t* p) { return uint64_t{GetU32(p)} | (uint64_t{GetU32(p + 4)} << 32); }

void PutNtxStamp(uint8_t* p, uint64_t stamp) {
  PutU32(p, static_cast<uint32_t>(stamp));
  PutU32(p + 4, static_cast<uint32_t>(stamp >> 32));
}

bool IsIndexFile(std::string_view path) { return path.size() > 4 && Upper(path.substr(path.size() - 4)) == ".NTX"; }

Status ReadIndexVersion(Env& env, int fd, const std::string& path, uint16_t* version) {
  uint8_t bytes[2] = {};
  size_t got = 0;
  const Status s = env.Read(fd, path, kNtxVersionAt, bytes, sizeof bytes, &got);
  *version = GetU16(bytes);
  return s;
}

Status MoveIndexVersionOn(Env& env, int fd, const std::string& path, uint16_t before) {
  uint64_t length = 0;
  Status s = env.Length(fd, path, &length);
  if (!s.ok() || length < kNtxPageSize) return s;  // no header: nothing a reader could have cached
  uint8_t stamp[8];
  PutNtxStamp(stamp, NewNtxStamp());
  s = env.Write(fd, path, kNtxStampAt, stamp, sizeof stamp);
  uint8_t version[2];
  PutU16(version, static_cast<uint16_t>(before + 1));
  if (s.ok()) s = env.Write(fd, path, kNtxVersionAt, version, sizeof version);
  return s;
}

}  // namespace xbase
