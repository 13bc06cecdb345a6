#pragma once
// Every message box goes through one service, so that the windowing layer can
// show real boxes and tests can record them.
#include <string>

enum class TMsgIcon { None, Error, Warning, Information, Question };
enum class TMsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMsgModality { Application, Task };
enum class TMsgResult { Ok, Cancel, Yes, No };

struct TMessageBoxRequest {
    std::string caption;
    std::string text;
    TMsgIcon icon = TMsgIcon::None;
    TMsgButtons buttons = TMsgButtons::Ok;
    void* owner = nullptr; // the owning window, nullptr for none
    TMsgModality modality = TMsgModality::Application;
};

class TMessageBoxService {
public:
    virtual ~TMessageBoxService();
    virtual TMsgResult Show(const TMessageBoxRequest& request) = 0;
};

// The installed service, or the default one.
TMessageBoxService& MessageBoxService();

// Does not take ownership; nullptr restores the default.
void SetMessageBoxService(TMessageBoxService* service);

// The no-display fallback: writes "caption: text" to standard error, answers Ok.
TMessageBoxService& DefaultMessageBoxService();
