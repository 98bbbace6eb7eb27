// The bytes of the journals: a save journal holds what a save is about to overwrite, and how long each
// file was, so that a save cut short can be undone; a swap journal holds the new files made whole
// beside the files they replace (xbase/file_swap.h). Old workstations never open either: their names
// are none of a table's, memo's or index's.
//
// Layout (integers little-endian):
//   header  "PALUNDA-JOURNAL\x1a"  u32 format  u32 body length  u32 body checksum  u32 header checksum
//   body    str host  u32 pid  u32 files, then per file:
//           str name  u64 old length  u64 new length  u32 images, then per image: u64 offset  u32 size  bytes
// where str is u16 length and bytes. A journal whose checksums do not match was cut short while it
// was written, before the save changed anything, and is simply dropped.
//
// A swap journal has the same header with "PALUNDA-SWAP\x1a\0\0\0" for its magic and the body
//   str host  u32 pid  u32 files, then per file: str new file  str file it replaces
// followed, once every new file is whole and durable, by the mark "PALUNDA-SWAP-OK\x1a" u32 body checksum.
#ifndef PALUNDA_XBASE_JOURNAL_FILE_H_
#define PALUNDA_XBASE_JOURNAL_FILE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xbase/status.h"

namespace xbase {

class Env;

// Bytes of a file as they were before the save wrote over them.
struct BeforeImage {
  uint64_t offset = 0;
  std::string bytes;
};

struct JournaledFile {
  // The file's name without folder when it sits in the journal's folder, else its full path.
  std::string name;
  uint64_t old_length = 0;  // before the save
  uint64_t new_length = 0;  // as the save leaves it
  std::vector<BeforeImage> images;
};

struct JournalContents {
  std::string host;
  uint32_t pid = 0;
  std::vector<JournaledFile> files;
};

// Names of journals start so; the rest holds the host, the process and a number.
inline constexpr std::string_view kJournalPrefix = "palunda-journal-";

// This machine's name as journals carry it: letters, digits, dots and dashes only.
std::string JournalHostName();

// Makes a new journal file in `folder` under the next free name of this process, empty, locked by
// its descriptor `*fd` (the lock is held while the descriptor is open, so that recovery knows its
// owner lives), with its name made durable; among the files `env`.
Status CreateJournalFile(Env& env, const std::string& folder, int* fd, std::string* path);

// A new file and the file it replaces, each named without folder when it sits in the journal's folder.
struct SwappedFile {
  std::string aside;
  std::string target;
};

struct SwapContents {
  std::string host;
  uint32_t pid = 0;
  std::vector<SwappedFile> files;
};

std::string EncodeSwap(const SwapContents& contents);
// What follows an encoded swap once every new file is whole and durable.
std::string SwapCompleteMark(std::string_view encoded);
// True when `bytes` begin as a swap journal does.
bool IsSwapJournal(std::string_view bytes);
// Corruption when `bytes` do not begin with one whole swap list; `*complete` tells whether the whole
// mark follows it.
Status DecodeSwap(std::string_view bytes, SwapContents* contents, bool* complete);

std::string EncodeJournal(const JournalContents& contents);
// Corruption when `bytes` are not one whole journal (empty, torn or foreign).
Status DecodeJournal(std::string_view bytes, JournalContents* contents);

// A journal carries two lock bytes: its owner holds the first while it lives; a recovery that finishes
// the journal of an owner gone holds the second, and then the first too, until it removed the journal.

// Takes the owner's lock byte of the journal open as `fd` without waiting, and checks that `path`
// still names that file: false when another handle holds it, or when a recovery removed the file and
// the name leads elsewhere now.
bool LockJournalFile(Env& env, int fd, const std::string& path);

// Takes both lock bytes of the journal open as `fd` without waiting: `*claimed` when its owner is
// gone, no other recovery has it, and `path` still names the file.
Status ClaimJournalFile(Env& env, int fd, const std::string& path, bool* claimed);

// Who holds the journal open as `fd`, asked without taking anything.
enum class JournalHolder {
  kOwner,     // its owner lives (and may be writing it)
  kRecovery,  // a recovery is finishing it
  kNobody,    // its owner is gone and nobody finishes it yet
};
Status AskJournalHolder(int fd, const std::string& path, JournalHolder* holder);

// CRC-32 (the polynomial of zip and Ethernet).
uint32_t Crc32(std::string_view bytes);

}  // namespace xbase

#endif  // PALUNDA_XBASE_JOURNAL_FILE_H_
