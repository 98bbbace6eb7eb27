// A table written whole in blocks is byte for byte the table appended record by record.
#include "xbase/table_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/files.h"
#include "support/temp_folder.h"
#include "xbase/dbf_table.h"

namespace xbase {
namespace {

using support::ReadFile;

TEST(TableWriterTest, ATableWrittenWholeIsTheTableAppendedRecordByRecord) {
  support::TempFolder dir;
  // 3,000 records of 288 bytes: more than one block of them.
  std::unique_ptr<DbfTable> appended;
  ASSERT_TRUE(DbfTable::Create(dir.File("A.DBF"), {{"KODE", 'C', 10}, {"NAMA", 'C', 250}, {"QTY", 'N', 12, 2},
                                                   {"TGL", 'D', 8}, {"AKTIF", 'L', 1}},
                               &appended)
                  .ok());
  for (int i = 1; i <= 3000; ++i) {
    ASSERT_TRUE(appended->AppendBlank().ok());
    ASSERT_TRUE(appended->PutText(appended->Handle("KODE"), "K" + std::to_string(i)).ok());
    ASSERT_TRUE(appended->PutNumber(appended->Handle("QTY"), i == 2 || i == 2999 ? -1 : i / 4.0).ok());
  }
  ASSERT_TRUE(appended->Close().ok());
  ASSERT_TRUE(DbfTable::Open(dir.File("A.DBF"), OpenMode::kShared, &appended).ok());

  std::string header, images;
  ASSERT_TRUE(appended->HeaderBytes(&header).ok());
  ASSERT_TRUE(appended->ReadImages(1, 3000, &images).ok());
  const size_t length = appended->header().record_length;
  ASSERT_EQ(length, 282u);
  std::unique_ptr<TableWriter> writer;
  ASSERT_TRUE(TableWriter::Create(dir.File("B.DBF"), header, &writer).ok());
  for (size_t i = 0; i < 3000; ++i) {
    // Records 2 and 2999 are written first with a wrong figure and replaced: one on disk already, one
    // still gathered.
    std::string image = images.substr(i * length, length);
    if (i == 1 || i == 2998) image.replace(261, 12, "      999.00");
    ASSERT_TRUE(writer->Append(image).ok());
  }
  ASSERT_TRUE(writer->Replace(2, images.substr(length, length)).ok());
  ASSERT_TRUE(writer->Replace(2999, images.substr(2998 * length, length)).ok());
  EXPECT_TRUE(writer->Replace(3001, images.substr(0, length)).IsInvalidArgument());
  EXPECT_TRUE(writer->Append("short").IsInvalidArgument());
  ASSERT_TRUE(writer->Finish().ok());
  writer.reset();
  EXPECT_TRUE(ReadFile(dir.File("B.DBF")) == ReadFile(dir.File("A.DBF")));
  EXPECT_TRUE(appended->ReadImages(2999, 3, &images).IsInvalidArgument());
}

}  // namespace
}  // namespace xbase
