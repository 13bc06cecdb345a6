/*
 * Declares the registry of forms and data modules, and the global pointer through which other code
 * reaches it.
 */
#pragma once
// The screen object: the lists of forms and data modules that exist.
#include "classes/Component.h"

#include <vector>

class TCustomForm;

class TScreen : public TComponent {
public:
    explicit TScreen(TComponent* owner);
    ~TScreen() override;
    const TClassInfo& ClassType() const override;

    int FormCount() const { return int(m_forms.size()); }
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and
    // fails the same way.
    TCustomForm* Forms(int index) const { return m_forms.at(std::size_t(index)); }
    int DataModuleCount() const { return int(m_dataModules.size()); }
    TComponent* DataModules(int index) const { return m_dataModules.at(std::size_t(index)); }

    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void AddDataModule(TComponent* dataModule);
    void RemoveDataModule(TComponent* dataModule);

    static const TClassInfo Class;

private:
    // Not owned: an object must be removed before it is deleted, or its pointer dangles here.
    std::vector<TCustomForm*> m_forms;
    std::vector<TComponent*> m_dataModules;
};

extern TScreen* Screen;
