// TableWriter: a table file written from its first record to its last by the one process that makes it
// (a table rebuilt beside the one it replaces, xbase/file_swap.h): records are gathered and written
// in large blocks, the count and the end byte once at the end. A table without memo fields.
#ifndef PALUNDA_XBASE_TABLE_WRITER_H_
#define PALUNDA_XBASE_TABLE_WRITER_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "xbase/dbf_header.h"
#include "xbase/file_lock.h"
#include "xbase/status.h"

namespace xbase {

class TableWriter {
 public:
  // Makes the file `path` (emptied when it is there) with the header `header_bytes`, as a table's
  // header stands in its file (DbfTable::HeaderBytes): the new table has its fields and layout.
  static Status Create(const std::string& path, std::string header_bytes, std::unique_ptr<TableWriter>* writer,
                       const std::shared_ptr<Env>& env = Env::Default());
  TableWriter(const TableWriter&) = delete;
  TableWriter& operator=(const TableWriter&) = delete;

  const std::string& path() const { return file_->path(); }
  const DbfHeader& header() const { return header_; }
  // The records appended so far.
  uint32_t count() const { return count_; }

  // Appends a record: `image` is its deletion byte and fields, record_length bytes.
  Status Append(std::string_view image);
  // Writes `image` over record `recno`, which was appended before.
  Status Replace(uint32_t recno, std::string_view image);
  // Writes what is gathered, the end byte, and the header with the count and today's date. The file
  // stays open, in exclusive use, until the writer goes.
  Status Finish();

 private:
  TableWriter(std::unique_ptr<LockedFile> file, std::string header_bytes, DbfHeader header)
      : file_(std::move(file)), header_bytes_(std::move(header_bytes)), header_(std::move(header)) {}
  uint64_t Offset(uint32_t recno) const {
    return header_.header_length + static_cast<uint64_t>(recno - 1) * header_.record_length;
  }
  Status WriteGathered();

  std::unique_ptr<LockedFile> file_;
  std::string header_bytes_;
  DbfHeader header_;
  uint32_t count_ = 0;
  uint32_t written_ = 0;  // records on disk; the rest are in gathered_
  std::string gathered_;
};

}  // namespace xbase

#endif  // PALUNDA_XBASE_TABLE_WRITER_H_
