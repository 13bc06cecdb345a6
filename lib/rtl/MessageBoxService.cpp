/*
 * Routes message boxes to the installed service, or to one that writes to standard error.
 */
#include "rtl/MessageBoxService.h"

#include <cstdio>

namespace {

class TStandardErrorMessageBoxService : public TMessageBoxService {
public:
    TMsgResult Show(const TMessageBoxRequest& request) override
    {
        std::string line = request.caption + ": " + request.text;
        // back() is valid even for empty texts, since ": " is always there.
        if (line.back() != '\n')
            line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
        return TMsgResult::Ok;
    }
};

// Borrowed: a service must stay alive until it is replaced. Null selects the default.
TMessageBoxService* installedService = nullptr;

} // namespace

TMessageBoxService::~TMessageBoxService() = default;

TMessageBoxService& DefaultMessageBoxService()
{
    // Built on first use, so it also works during static initialisation.
    static TStandardErrorMessageBoxService service;
    return service;
}

TMessageBoxService& MessageBoxService()
{
    return installedService ? *installedService : DefaultMessageBoxService();
}

void SetMessageBoxService(TMessageBoxService* service)
{
    installedService = service;
}
