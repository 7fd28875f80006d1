#include "user/user_handles.h"

#include <atomic>

namespace tarnik::posix_user {

UINT_PTR NextHandleValue() {
  // Even, well above the integer-resource range, and far from small
  // integers that tests or callers might pass by mistake.
  static std::atomic<UINT_PTR> next{0x10020};
  return next.fetch_add(4);
}

}  // namespace tarnik::posix_user
