// A second workstation that holds tables, records and appends while a test saves.
#include "support/other_workstation.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "schema/open_table.h"
#include "support/programs.h"
#include "support/test_envs.h"
#include "xbase/save_journal.h"
#include "xbase/search_path.h"

namespace support {

OtherWorkstation::OtherWorkstation(const std::string& folder) : session_(xbase::SearchPath({folder})) {}

xbase::WorkArea& OtherWorkstation::Opened(const std::string& table) {
  xbase::WorkArea* area = session_.Area(table);
  if (area == nullptr) {
    const xbase::Status s = schema::UseWithIndexes(session_, table, "", xbase::OpenMode::kShared, &area);
    EXPECT_TRUE(s.ok()) << s.ToString();
  }
  return *area;
}

xbase::WorkArea& OtherWorkstation::Hold(const std::string& table, uint32_t recno) {
  xbase::WorkArea& area = Opened(table);
  xbase::Status s = area.GoTo(recno);
  if (s.ok()) s = area.Lock();
  EXPECT_TRUE(s.ok()) << table << " record " << recno << ": " << s.ToString();
  return area;
}

xbase::WorkArea& OtherWorkstation::HoldKey(const std::string& table, const std::string& key) {
  xbase::WorkArea& area = Opened(table);
  xbase::Status s = area.SetOrder(1);
  if (s.ok()) s = area.Seek(key);
  EXPECT_TRUE(s.ok() && area.found()) << table << " has no " << key;
  if (s.ok()) s = area.Lock();
  EXPECT_TRUE(s.ok()) << s.ToString();
  return area;
}

void OtherWorkstation::HoldAppend(const std::string& table) {
  const xbase::Status s = Opened(table).table().LockAppend(xbase::LockWait::kTry);
  EXPECT_TRUE(s.ok()) << s.ToString();
}

void OtherWorkstation::Release() {
  const xbase::Status s = session_.CloseAll();
  EXPECT_TRUE(s.ok()) << s.ToString();
}

bool DieInASave(const std::string& folder, const std::string& table) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    xbase::Session tables(xbase::SearchPath({folder}));
    const auto env = std::make_shared<FaultingEnv>(xbase::Env::Default());
    tables.set_env(env);
    xbase::WorkArea* area = nullptr;
    if (!schema::UseWithIndexes(tables, table, "", xbase::OpenMode::kExclusive, &area).ok()) ::_exit(1);
    int changes = 0;
    env->set_change_fault([&](const std::string&) {
      if (++changes == 3) ::_exit(0);  // the journal written and flushed, the table not yet
      return xbase::Status::OK();
    });
    xbase::Status s = xbase::SaveJournal::Begin(folder);
    if (s.ok()) s = area->Append();
    if (s.ok()) s = area->table().Flush();
    if (s.ok()) s = xbase::SaveJournal::Commit();
    ::_exit(1);
  }
  if (WaitChild(pid) != 0) return false;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("palunda-journal-") && entry.file_size() > 0) return true;
  }
  return false;
}

}  // namespace support
