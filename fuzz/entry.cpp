#include "Checks.h"
#include "Require.h"

// libFuzzer's entry for the target named at build time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Check check = CheckNamed(GRAPHEN_FUZZ_TARGET);
    REQUIRE(check != nullptr);
    check(data, size);
    return 0;
}
