#pragma once

#include "engine/base/Immortal.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace lk {

class ISingleton {
public:
    virtual ~ISingleton() = default;

    // Runs once on each instance, before Instance hands it out. It must not ask for its own Instance.
    virtual void OnSingletonInit() = 0;
};

// A class with a private constructor names this one as its friend.
class SingletonCreator {
public:
    template <class T>
    static std::unique_ptr<T> CreateSingleton()
    {
        static_assert(requires { new T(); }, "缺少构造函数   ");
        std::unique_ptr<T> instance(new T());
        static_cast<ISingleton&>(*instance).OnSingletonInit();
        return instance;
    }
};

// Holds the one instance of a class that implements ISingleton. Any thread may ask for it. An instance is never
// destroyed, not even by Dispose, so a pointer to it cannot dangle.
template <class T>
class SingletonProperty {
public:
    static T* Instance()
    {
        T* instance = mInstance;
        return instance ? instance : Create();
    }

    static void Dispose() { mInstance = nullptr; }

private:
    static T* Create()
    {
        static Immortal<std::recursive_mutex> mLock;
        static Immortal<std::vector<std::unique_ptr<T>>> created;
        std::scoped_lock lock(*mLock);
        if (T* instance = mInstance)
            return instance;
        return mInstance = created->emplace_back(SingletonCreator::CreateSingleton<T>()).get();
    }

    static inline std::atomic<T*> mInstance = nullptr;
};

// The base of a manager that is a plain object, made on first use.
template <class T>
class Singleton : public ISingleton {
public:
    static T* Instance() { return SingletonProperty<T>::Instance(); }

    void OnSingletonInit() override {}
    // The next Instance makes a new one.
    virtual void Dispose() { SingletonProperty<T>::Dispose(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
};

} // namespace lk
