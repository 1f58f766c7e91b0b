#pragma once

#include "zelkor/signals/ZelListener.h"

class ZelSignal;

/// One listener's place on a signal.
class ZelSignalBinding {
public:
    /// Throws without a listener or a signal, or when the listener takes too few parameters.
    ZelSignalBinding(ZelListener listener, bool instant, ZelSignal* signal, int priority = 0);

    bool enabled = true;

    const ZelListener& listener() const { return _listener; }
    void setListener(ZelListener listener);
    /// Whether the listener must take every value that the signal declares.
    bool strict() const { return _strict; }
    void setStrict(bool strict);
    /// Whether it leaves the signal just before its call.
    bool instant() const { return _instant; }
    int priority() const { return _priority; }

    void execute(ZelValues values);
    /// Takes the listener off the signal.
    void remove();
    /// Forgets the signal and the listener.
    void destroy();
    std::string toString() const;

private:
    void verifyListener(const ZelListener& listener) const;

    std::weak_ptr<ZelSignal> _signal;
    ZelListener _listener;
    bool _strict;
    bool _instant;
    int _priority;
};
