// Puts the compiled resource file into the executable and hands it to the
// Win32 subset before main runs.
#include <windows.h>

#include <cstddef>

extern "C" const unsigned char tarnik_res_begin[];
extern "C" const unsigned char tarnik_res_end[];

// .incbin keeps the build free of a generated source file.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    "tarnik_res_begin:\n"
    ".incbin \"" TARNIK_RES_FILE
    "\"\n"
    "tarnik_res_end:\n"
    ".popsection\n");

namespace {

struct ResourceRegistration {
  ResourceRegistration() {
    RegisterModuleResources(tarnik_res_begin, static_cast<std::size_t>(tarnik_res_end - tarnik_res_begin));
  }
};

const ResourceRegistration g_registration;

}  // namespace
