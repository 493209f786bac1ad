#pragma once
// A small component database for tests: eleven sheets written into a
// temporary directory (stamped with valid header checksums unless a test
// asks otherwise), read through a file kind "FILE_DBA" that points there,
// with the application's vocabulary (THESTRUCT) in place. Tests replace a
// sheet before loading to show how the database takes a broken one.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BVFil.h"
#include "comp_db.h"
#include "vocab_test_support.h"

// A working directory that exists only in the test, so that the file kinds'
// directory set-up never moves the process.
class FixedDirectoryService : public BVDirectoryService {
 public:
  explicit FixedDirectoryService(std::string dir) : dir_(std::move(dir)) {}
  std::string currentDirectory() override { return dir_; }
  int changeDirectory(const std::string&) override { return -1; }

 private:
  std::string dir_;
};

// Keeps the message boxes it is asked to show.
class BoxRecordingShell : public RecordingShell {
 public:
  void messageBox(const char* caption, const char* text) override {
    boxes.emplace_back(caption ? caption : "", text ? text : "");
  }
  std::vector<std::pair<std::string, std::string>> boxes;
};

class CompDbTest : public VocabTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The sheets of the small catalogue, by name, as tab-delimited texts;
  // tests change them before load().
  std::map<std::string, std::string> sheets_;
  // Sheets written without their checksum stamp, and sheets left out.
  std::vector<std::string> unstamped_;
  std::vector<std::string> missing_;

  // Writes the sheets and builds the database; the stdout it printed is kept.
  QVBase* load();
  // Builds the database from another directory (the shipped data).
  QVBase* loadFrom(const std::string& directory);
  // The error log so far.
  std::string log() const;
  // The number of records in the log whose text contains the piece.
  int count(const std::string& piece) const;
  // Selects the plant type, the line and the refrigerant (restored afterwards).
  void select(const char* system, const char* line, const char* refrig = "R717");
  // A fresh component structure from THESTRUCT in the global scope, deleted
  // at the end of the test.
  BVStruct* newComponent(const char* name);
  // The value text of a member.
  std::string value(BVStruct* s, const char* member);
  void set(BVStruct* s, const char* member, const char* text);

  BoxRecordingShell boxShell_;
  std::string stdout_;

 private:
  void writeSheets(const std::string& directory);

  BVShell* previous_ = nullptr;
  std::unique_ptr<FixedDirectoryService> directories_;
  BVDirectoryService* previousDirectories_ = nullptr;
  std::unique_ptr<BVFil> kind_;
  std::unique_ptr<RestoreValues> restore_;
  std::vector<BVStruct*> components_;
};
