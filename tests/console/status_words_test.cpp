// The runtime's faults in the clerk's words, naming the file, and their English in the log.
#include "console/status_words.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "support/scripted_session.h"

namespace console {
namespace {

using xbase::Status;

std::string Errno(int error) { return std::strerror(error); }

TEST(StatusWordsTest, TheRuntimesFaultsAreSaidInTheSystemsLanguageNamingTheFile) {
  support::ConsoleRig rig;
  const std::string table = "/srv/data/MASTCUS.dbf";
  const std::vector<std::pair<Status, std::string>> cases = {
      {Status::Locked(table, "record 1 is locked by another user"), "Record 1 file MASTCUS.dbf sedang dikunci pemakai lain"},
      {Status::Locked(table, "the table is locked by another user"), "File MASTCUS.dbf sedang dikunci pemakai lain"},
      {Status::Locked(table, "another user is appending"), "File MASTCUS.dbf sedang ditambah pemakai lain"},
      {Status::InUse(table, "in use"), "File MASTCUS.dbf sedang dipakai pemakai lain"},
      {Status::Corruption(table, "record count 8 goes beyond the end of the file"), "File MASTCUS.dbf rusak, hub. admin"},
      {Status::Corruption("/srv/data/MASTCUS1.ntx", "page at 2048: 51 items"), "File MASTCUS1.ntx rusak, hub. admin"},
      {Status::IOError(table, "write: " + Errno(ENOSPC)), "Disk penuh: file MASTCUS.dbf tidak bisa ditulis"},
      {Status::IOError(table, "open: " + Errno(EACCES)), "Tidak ada hak akses ke file MASTCUS.dbf"},
      {Status::IOError(table, "open: " + Errno(EROFS)), "Folder /srv/data hanya bisa dibaca: data tidak bisa disimpan"},
      {Status::InvalidArgument(table, "opened read-only"), "Folder /srv/data hanya bisa dibaca: data tidak bisa disimpan"},
      {Status::IOError(table, "read: " + Errno(EIO)),
       "File MASTCUS.dbf tidak bisa dibaca atau ditulis: gangguan disk atau jaringan"},
      {Status::NotFound("NOTHERE.dbf", "not found in the search path"), "File NOTHERE.dbf tidak ditemukan"},
      {Status::NotFound("/srv/kirim/exgk1.dbf", "no such file"), "File exgk1.dbf tidak ditemukan di /srv/kirim"},
      {Status::NotFound("/srv/data/MEMO.fpt", "memo file of /srv/data/MEMO.dbf is missing"), "File memo MEMO.fpt tidak ada"},
      {Status::InvalidArgument(table, "no field SALDO"), "Field SALDO tidak ada di file MASTCUS.dbf"},
      // The system's own words, and faults that name no data file, pass as they are.
      {Status::InvalidArgument("Nomor Sales Order SO-CD sudah terdaftar"), "Nomor Sales Order SO-CD sudah terdaftar"},
      {Status::NotFound("J0009", "pelanggan tidak terdaftar"), "J0009: pelanggan tidak terdaftar"},
  };
  for (const auto& [status, words] : cases) EXPECT_EQ(ClerkText(rig.con, status), words) << status.ToString();
  EXPECT_EQ(ClerkText(rig.con, Status::OK()), "");
}

TEST(StatusWordsTest, WhatTheWordsLeaveOutGoesToTheLog) {
  support::ConsoleRig rig({' ', ' '});
  std::vector<std::string> log;
  rig.con.set_log([&log](std::string_view line) { log.emplace_back(line); });
  ShowStatus(rig.con, Status::Corruption("/srv/data/SETUP.dbf", "file ends at 597, before 653"));
  ShowStatus(rig.con, Status::InvalidArgument("Tidak ada yang tersimpan"));
  ShowStatus(rig.con, Status::OK());
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, "File SETUP.dbf rusak, hub. admin"));
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, "Tidak ada yang tersimpan"));
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_EQ(log, std::vector<std::string>{"20240131 09:00:00 Corruption: /srv/data/SETUP.dbf: file ends at 597, before 653"});
}

}  // namespace
}  // namespace console
