// Encoding and decoding of save journals.
#include "xbase/journal_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "xbase/env.h"

namespace xbase {

namespace {

constexpr std::string_view kMagic("PALUNDA-JOURNAL\x1a", 16);
constexpr std::string_view kSwapMagic("PALUNDA-SWAP\x1a\0\0\0", 16);
constexpr std::string_view kSwapMark("PALUNDA-SWAP-OK\x1a", 16);
constexpr uint32_t kFormat = 1;
constexpr size_t kHeaderSize = kMagic.size() + 4 * 4;

std::atomic<uint32_t> g_journal_number{0};

std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

void PutInt(std::string* out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutText(std::string* out, std::string_view text) {
  PutInt(out, text.size(), 2);
  out->append(text);
}

// Reads the body front to back; any read past its end leaves it failed.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool failed() const { return failed_; }
  bool done() const { return at_ == bytes_.size(); }

  uint64_t Int(int bytes) {
    if (!Has(static_cast<size_t>(bytes))) return 0;
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint64_t{static_cast<uint8_t>(bytes_[at_ + static_cast<size_t>(i)])} << (8 * i);
    at_ += static_cast<size_t>(bytes);
    return value;
  }
  std::string Bytes(size_t size) {
    if (!Has(size)) return std::string();
    std::string out(bytes_.substr(at_, size));
    at_ += size;
    return out;
  }
  std::string Text() { return Bytes(static_cast<size_t>(Int(2))); }

 private:
  bool Has(size_t size) {
    if (failed_ || bytes_.size() - at_ < size) failed_ = true;
    return !failed_;
  }
  std::string_view bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};


// A journal's bytes: its magic, the header and the body.
std::string Framed(std::string_view magic, std::string_view body) {
  std::string out(magic);
  PutInt(&out, kFormat, 4);
  PutInt(&out, body.size(), 4);
  PutInt(&out, Crc32(body), 4);
  PutInt(&out, Crc32(out), 4);
  out.append(body);
  return out;
}

// The body of a journal framed with `magic` at the start of `bytes` (more may follow it); Corruption
// naming `what` when the header or the body is not whole.
Status Unframed(std::string_view magic, const char* what, std::string_view bytes, std::string_view* body) {
  const auto torn = [what] { return Status::Corruption(what, "incomplete or torn"); };
  if (bytes.size() < kHeaderSize || bytes.substr(0, magic.size()) != magic) return torn();
  Reader header(bytes.substr(magic.size(), kHeaderSize - magic.size()));
  const uint64_t format = header.Int(4);
  const uint64_t body_size = header.Int(4);
  const uint64_t body_crc = header.Int(4);
  const uint64_t header_crc = header.Int(4);
  if (header_crc != Crc32(bytes.substr(0, kHeaderSize - 4))) return torn();
  if (format != kFormat) return Status::Corruption(what, "format " + std::to_string(format) + " unknown");
  if (bytes.size() - kHeaderSize < body_size) return torn();
  *body = bytes.substr(kHeaderSize, body_size);
  if (Crc32(*body) != body_crc) return torn();
  return Status::OK();
}

}  // namespace

std::string JournalHostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "host";
  std::string host;
  for (const char* c = name; *c != '\0'; ++c) {
    const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '.' || *c == '-';
    host.push_back(plain ? *c : '_');
  }
  return host.empty() ? "host" : host;
}

Status CreateJournalFile(Env& env, const std::string& folder, int* fd, std::string* path) {
  const std::string stem = folder + "/" + std::string(kJournalPrefix) + JournalHostName() + "-" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = stem + std::to_string(g_journal_number.fetch_add(1));
    const int made = env.Open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (made < 0) {
      if (errno == EEXIST) continue;
      return Status::IOError(name, std::string("create: ") + std::strerror(errno));
    }
    // A recovery that found the file before it was locked may have taken and removed it: then
    // the name no longer leads to this file, and another name is tried.
    if (!LockJournalFile(env, made, name)) {
      ::close(made);
      continue;
    }
    const Status s = env.FlushFolder(folder);
    if (!s.ok()) {
      env.Remove(name).IgnoreError();  // the folder failed us already: a journal left empty undoes nothing
      ::close(made);
      return s;
    }
    *fd = made;
    *path = name;
    return Status::OK();
  }
  return Status::IOError(folder, "no journal could be made");
}

namespace {

constexpr off_t kOwnerByte = 0;
constexpr off_t kRecoveryByte = 1;

struct flock LockOf(off_t byte) {
  struct flock fl;
  std::memset(&fl, 0, sizeof fl);
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = byte;
  fl.l_len = 1;
  return fl;
}

bool TakeByte(int fd, off_t byte) {
  struct flock fl = LockOf(byte);
  while (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Whether `path` still names the file open as `fd`: a file removed by a recovery does not; a name
// that cannot be asked is a failure.
Status NamesFile(Env& env, int fd, const std::string& path, bool* names) {
  struct stat mine, named;
  *names = false;
  if (::fstat(fd, &mine) != 0) return Status::IOError(path, std::string("stat: ") + std::strerror(errno));
  if (env.Stat(path, &named) != 0) {
    return errno == ENOENT ? Status::OK() : Status::IOError(path, std::string("stat: ") + std::strerror(errno));
  }
  *names = mine.st_ino == named.st_ino && mine.st_dev == named.st_dev;
  return Status::OK();
}

Status ByteHeld(int fd, const std::string& path, off_t byte, bool* held) {
  struct flock fl = LockOf(byte);
  if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) return Status::IOError(path, std::string("lock test: ") + std::strerror(errno));
  *held = fl.l_type != F_UNLCK;
  return Status::OK();
}

}  // namespace

bool LockJournalFile(Env& env, int fd, const std::string& path) {
  bool names = false;
  return TakeByte(fd, kOwnerByte) && NamesFile(env, fd, path, &names).ok() && names;
}

Status ClaimJournalFile(Env& env, int fd, const std::string& path, bool* claimed) {
  *claimed = false;
  if (!TakeByte(fd, kRecoveryByte)) return Status::OK();
  if (TakeByte(fd, kOwnerByte)) return NamesFile(env, fd, path, claimed);
  // Its owner lives: nobody is kept from the journal for this look.
  struct flock fl = LockOf(kRecoveryByte);
  fl.l_type = F_UNLCK;
  ::fcntl(fd, F_OFD_SETLK, &fl);
  return Status::OK();
}

Status AskJournalHolder(int fd, const std::string& path, JournalHolder* holder) {
  bool recovering = false;
  bool owned = false;
  Status s = ByteHeld(fd, path, kRecoveryByte, &recovering);
  if (s.ok() && !recovering) s = ByteHeld(fd, path, kOwnerByte, &owned);
  *holder = recovering ? JournalHolder::kRecovery : owned ? JournalHolder::kOwner : JournalHolder::kNobody;
  return s;
}

uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = MakeCrcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) c = table[(c ^ static_cast<uint8_t>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string EncodeJournal(const JournalContents& contents) {
  std::string body;
  PutText(&body, contents.host);
  PutInt(&body, contents.pid, 4);
  PutInt(&body, contents.files.size(), 4);
  for (const JournaledFile& file : contents.files) {
    PutText(&body, file.name);
    PutInt(&body, file.old_length, 8);
    PutInt(&body, file.new_length, 8);
    PutInt(&body, file.images.size(), 4);
    for (const BeforeImage& image : file.images) {
      PutInt(&body, image.offset, 8);
      PutInt(&body, image.bytes.size(), 4);
      body.append(image.bytes);
    }
  }
  return Framed(kMagic, body);
}

Status DecodeJournal(std::string_view bytes, JournalContents* contents) {
  std::string_view body;
  Status s = Unframed(kMagic, "save journal", bytes, &body);
  if (!s.ok()) return s;
  if (bytes.size() != kHeaderSize + body.size()) return Status::Corruption("save journal", "incomplete or torn");

  Reader in(body);
  JournalContents decoded;
  decoded.host = in.Text();
  decoded.pid = static_cast<uint32_t>(in.Int(4));
  const uint64_t files = in.Int(4);
  for (uint64_t f = 0; f < files && !in.failed(); ++f) {
    JournaledFile file;
    file.name = in.Text();
    file.old_length = in.Int(8);
    file.new_length = in.Int(8);
    const uint64_t images = in.Int(4);
    for (uint64_t i = 0; i < images && !in.failed(); ++i) {
      BeforeImage image;
      image.offset = in.Int(8);
      image.bytes = in.Bytes(static_cast<size_t>(in.Int(4)));
      file.images.push_back(std::move(image));
    }
    decoded.files.push_back(std::move(file));
  }
  if (in.failed() || !in.done()) return Status::Corruption("save journal", "checksum matches but the contents do not parse");
  *contents = std::move(decoded);
  return Status::OK();
}

std::string EncodeSwap(const SwapContents& contents) {
  std::string body;
  PutText(&body, contents.host);
  PutInt(&body, contents.pid, 4);
  PutInt(&body, contents.files.size(), 4);
  for (const SwappedFile& file : contents.files) {
    PutText(&body, file.aside);
    PutText(&body, file.target);
  }
  return Framed(kSwapMagic, body);
}

std::string SwapCompleteMark(std::string_view encoded) {
  std::string mark(kSwapMark);
  PutInt(&mark, Crc32(encoded.substr(std::min(kHeaderSize, encoded.size()))), 4);
  return mark;
}

bool IsSwapJournal(std::string_view bytes) { return bytes.substr(0, kSwapMagic.size()) == kSwapMagic; }

Status DecodeSwap(std::string_view bytes, SwapContents* contents, bool* complete) {
  std::string_view body;
  Status s = Unframed(kSwapMagic, "swap journal", bytes, &body);
  if (!s.ok()) return s;
  Reader in(body);
  SwapContents decoded;
  decoded.host = in.Text();
  decoded.pid = static_cast<uint32_t>(in.Int(4));
  const uint64_t files = in.Int(4);
  for (uint64_t f = 0; f < files && !in.failed(); ++f) {
    SwappedFile file;
    file.aside = in.Text();
    file.target = in.Text();
    decoded.files.push_back(std::move(file));
  }
  if (in.failed() || !in.done()) return Status::Corruption("swap journal", "checksum matches but the contents do not parse");
  *complete = bytes.substr(kHeaderSize + body.size()) == SwapCompleteMark(bytes.substr(0, kHeaderSize + body.size()));
  *contents = std::move(decoded);
  return Status::OK();
}

}  // namespace xbase
