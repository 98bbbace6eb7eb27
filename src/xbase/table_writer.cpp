// A table file written whole, its records in large blocks.
#include "xbase/table_writer.h"

#include <cstring>

namespace xbase {

namespace {

// Records are written once this many bytes of them are gathered.
constexpr size_t kBlockBytes = 256 * 1024;

}  // namespace

Status TableWriter::Create(const std::string& path, std::string header_bytes, std::unique_ptr<TableWriter>* writer,
                           const std::shared_ptr<Env>& env) {
  DbfHeader header;
  Status s = ParseDbfPrefix(path, header_bytes, &header);
  if (s.ok()) s = ParseDbfFields(path, header_bytes, &header);
  if (s.ok() && header.has_memo()) s = Status::InvalidArgument(path, "a table with memo fields cannot be written whole");
  if (s.ok() && header_bytes.size() != header.header_length) s = Status::Corruption(path, "header bytes cut short");
  std::unique_ptr<LockedFile> file;
  if (s.ok()) s = LockedFile::Create(path, &file, env);
  if (!s.ok()) return s;
  writer->reset(new TableWriter(std::move(file), std::move(header_bytes), std::move(header)));
  (*writer)->gathered_.reserve(kBlockBytes + (*writer)->header_.record_length);
  return Status::OK();
}

Status TableWriter::Append(std::string_view image) {
  if (image.size() != header_.record_length) {
    return Status::InvalidArgument(path(), "a record of " + std::to_string(image.size()) + " bytes where the table's are " +
                                               std::to_string(header_.record_length));
  }
  gathered_.append(image);
  ++count_;
  return gathered_.size() >= kBlockBytes ? WriteGathered() : Status::OK();
}

Status TableWriter::Replace(uint32_t recno, std::string_view image) {
  if (recno == 0 || recno > count_ || image.size() != header_.record_length) {
    return Status::InvalidArgument(path(), "record " + std::to_string(recno) + " cannot be replaced");
  }
  if (recno > written_) {
    std::memcpy(gathered_.data() + static_cast<size_t>(recno - written_ - 1) * header_.record_length, image.data(), image.size());
    return Status::OK();
  }
  return file_->WriteAt(Offset(recno), image.data(), image.size());
}

Status TableWriter::WriteGathered() {
  if (gathered_.empty()) return Status::OK();
  const Status s = file_->WriteAt(Offset(written_ + 1), gathered_.data(), gathered_.size());
  if (!s.ok()) return s;
  written_ = count_;
  gathered_.clear();
  return s;
}

Status TableWriter::Finish() {
  gathered_.push_back(kDbfEndOfFile);
  Status s = file_->WriteAt(Offset(written_ + 1), gathered_.data(), gathered_.size());
  gathered_.clear();
  if (!s.ok()) return s;
  written_ = count_;
  // The header last: a count never stands before the records it counts.
  EncodeUpdateDate(Today(), reinterpret_cast<uint8_t*>(header_bytes_.data() + 1));
  EncodeCount(count_, header_bytes_.data() + kDbfCountOffset);
  header_.record_count = count_;
  return file_->WriteAt(0, header_bytes_.data(), header_bytes_.size());
}

}  // namespace xbase
