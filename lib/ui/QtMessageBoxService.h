#pragma once
// Message boxes shown as Qt message boxes.
#include "rtl/MessageBoxService.h"

class TQtMessageBoxService : public TMessageBoxService {
public:
    TMsgResult Show(const TMessageBoxRequest& request) override;
};
