// The records of dialog-initialisation data (RT_DLGINIT): for each, the
// control's id, the message that adds the item (the 16-bit platform's
// numbers translated), and the item's text, cut at its first NUL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct SDlgInitRecord {
  std::uint16_t id;
  // LB_ADDSTRING, CB_ADDSTRING or CBEM_INSERTITEMA.
  unsigned message;
  std::string text;
};

// Hands each record whose message adds an item to onRecord, in order, until
// the zero id or the end. False for data cut short, or when onRecord
// returns false (the rest is then not read).
bool ReadDlgInitRecords(const void* data, std::size_t size,
                        const std::function<bool(const SDlgInitRecord&)>& onRecord);
