// Dialog-initialisation data through the reader of their records, as the
// language dialogs run them against their controls.
#include "settings/dlg_init_records.h"

#include "platform/win32.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

// What one pass yields: complete is the reader's own result, and records holds what it handed
// over, even when the pass then failed.
struct SRead {
  bool complete;
  std::vector<SDlgInitRecord> records;
};

// The handler accepts every record, so a false result here comes from the data and not from a
// refusal.
SRead Read(const std::uint8_t* data, std::size_t size) {
  SRead read{false, {}};
  read.complete = ReadDlgInitRecords(data, size, [&](const SDlgInitRecord& record) {
    read.records.push_back(record);
    return true;
  });
  return read;
}

// Sizes are compared first, so the loop's index stays within both vectors.
bool SameRecords(const std::vector<SDlgInitRecord>& a, const std::vector<SDlgInitRecord>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].id != b[i].id || a[i].message != b[i].message || a[i].text != b[i].text) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const SRead read = Read(data, size);
  std::size_t textBytes = 0;
  // These checks also run after an incomplete read: records handed over before the failure must be
  // sound too.
  for (const SDlgInitRecord& record : read.records) {
    Require(record.id != 0, "a record of the zero id");
    Require(record.message == LB_ADDSTRING || record.message == CB_ADDSTRING ||
                record.message == CBEM_INSERTITEMA,
            "a record's message adds no item");
    Require(record.text.find('\0') == std::string::npos, "an item's text holds a NUL");
    // Each record is charged its text plus 8 bytes, so texts of 3 and 5 bytes need at least 24
    // bytes of data.
    textBytes += record.text.size() + 8;
  }
  Require(textBytes <= size, "the records hold more than the data");

  // A record handler that refuses ends the reading at once, as a failure.
  if (!read.records.empty()) {
    // Needs at least one record, since otherwise the refusing handler would never run. With three
    // records the count must still stop at 1.
    int calls = 0;
    Require(!ReadDlgInitRecords(data, size,
                                [&](const SDlgInitRecord&) {
                                  ++calls;
                                  return false;
                                }),
            "a refused record did not fail the data");
    Require(calls == 1, "records were read after a refusal");
  }

  // Complete data end the same with a zero id after them.
  if (read.complete) {
    // The input is const and ends at size, so the two zero bytes go onto a copy.
    std::vector<std::uint8_t> ended(data, data + size);
    ended.push_back(0);
    ended.push_back(0);
    const SRead again = Read(ended.data(), ended.size());
    Require(again.complete, "a zero id after complete data failed them");
    Require(SameRecords(again.records, read.records), "a zero id after the data changed their records");
  }
  return 0;
}
