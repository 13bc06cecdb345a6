#pragma once
#include "classes/Object.h"

// An object with published properties that the form reader can set.
class TPersistent : public TObject {
public:
    const TClassInfo& ClassType() const override;
    static const TClassInfo Class;
};
