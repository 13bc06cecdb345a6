#pragma once
// SIGTERM and SIGHUP mean the desktop session is really ending: while a
// watch exists, either one calls onEnd from the message loop, after the
// message being handled.
#include <functional>
#include <memory>

class QSocketNotifier;

class TSessionEndWatch {
public:
    explicit TSessionEndWatch(std::function<void()> onEnd);
    ~TSessionEndWatch();
    TSessionEndWatch(const TSessionEndWatch&) = delete;
    TSessionEndWatch& operator=(const TSessionEndWatch&) = delete;

private:
    std::function<void()> m_onEnd;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
