// One replaceable service of the shell: the stand-in, made on first use,
// until another is installed. Tests install fakes the same way.
#pragma once

template <class Service>
class ShellServiceSlot {
public:
    // The service in use; never null.
    Service* get() const
    {
        static Service* const standIn = new Service;
        return installed_ ? installed_ : standIn;
    }
    // Installs the service (null restores the stand-in); returns the
    // previous one. The caller keeps ownership.
    Service* set(Service* service)
    {
        Service* previous = get();
        installed_ = service;
        return previous;
    }

private:
    Service* installed_ = nullptr;
};
