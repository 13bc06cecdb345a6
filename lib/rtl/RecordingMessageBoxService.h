#pragma once
// For tests: keeps every request and answers Ok. Install it with
// SetMessageBoxService and restore with SetMessageBoxService(nullptr).
#include "rtl/MessageBoxService.h"

#include <vector>

class TRecordingMessageBoxService : public TMessageBoxService {
public:
    TMsgResult Show(const TMessageBoxRequest& request) override
    {
        m_requests.push_back(request);
        return TMsgResult::Ok;
    }

    const std::vector<TMessageBoxRequest>& Requests() const { return m_requests; }
    void Clear() { m_requests.clear(); }

private:
    std::vector<TMessageBoxRequest> m_requests;
};
