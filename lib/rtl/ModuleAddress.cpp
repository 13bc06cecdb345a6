/*
 * Maps a code address to its module's file name and offset by asking the dynamic linker.
 */
#include "rtl/ModuleAddress.h"

#include "rtl/ApplicationTitle.h"
#include "rtl/FileName.h"

#include <dlfcn.h>
#include <link.h>

namespace {

std::string ExecutableModuleName()
{
    // ExtractFileName returns a view into the temporary path, so it is copied before that path is
    // destroyed.
    return std::string(ExtractFileName(ExecutableFileName()));
}

} // namespace

TModuleAddress LocateAddress(const void* address)
{
    Dl_info info{};
    link_map* module = nullptr;
    if (!address || !dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) || !module)
        return {ExecutableModuleName(), 0};

    // Address 0x5501A2B4 in a module loaded at 0x55000000 gives 0x1A2B4.
    const auto offset = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase));
    // The executable's own entry has no name; dladdr would report argv[0].
    const bool isExecutable = !module->l_name || !*module->l_name;
    return {isExecutable ? ExecutableModuleName() : std::string(ExtractFileName(module->l_name)), offset};
}
