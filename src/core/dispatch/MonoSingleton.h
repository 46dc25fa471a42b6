#pragma once

#include "core/dispatch/Singleton.h"
#include "engine/scene/Component.h"

namespace lk {

// Where a component singleton is built. A class declares it as
//
//     static constexpr MonoSingletonAttribute kAttribute{"Z_SDK/TimeMgr"};
//
// Without one it lies at "[MonoSingelton]/" and its class name.
struct MonoSingletonAttribute {
    std::string_view PathInHierarchy;
    bool DontDestroy = true;
};

class MonoSingletonCreator {
public:
    // Nothing is kept across scenes, and disposing destroys at once.
    static inline bool IsUnitTestMode = false;

    // Adopts an active T of the scene, or builds one.
    template <class T>
    static Ref<T> CreateMonoSingleton()
    {
        // Its Awake or OnSingletonInit may ask for the instance, and so come back here and adopt it.
        static Ref<T> initialised;

        const Ref<Node> holder = FindLiving([](const Node& node) { return bool(node.GetComponent<T>()); });
        const Ref<T> component = holder ? holder->GetComponent<T>() : Build<T>();
        if (std::exchange(initialised, component) != component)
            static_cast<ISingleton&>(*component).OnSingletonInit();
        return component;
    }

    template <class T>
    static Ref<T> CreateComponentOnGameObject(std::string_view path, bool keep)
    {
        Ref<Node> node = FindGameObject(path, true, keep);
        if (!node)
            node = CreateRoot("Singleton of " + std::string(TypeName<T>()), keep);
        return node->AddComponent<T>();
    }

    static Ref<Node> FindGameObject(std::string_view path, bool build, bool keep);

private:
    template <class T>
    static Ref<T> Build()
    {
        if constexpr (requires { T::kAttribute; })
            return CreateComponentOnGameObject<T>(T::kAttribute.PathInHierarchy, T::kAttribute.DontDestroy);
        else
            return CreateComponentOnGameObject<T>("[MonoSingelton]/" + std::string(TypeName<T>()), true);
    }

    // The first active node that passes the test and is not about to be destroyed.
    static Ref<Node> FindLiving(const std::function<bool(const Node&)>& test);
    static Ref<Node> CreateRoot(std::string name, bool keep);
};

// Holds the one component of a class that implements ISingleton, and builds another whenever that is gone.
template <class T>
class MonoSingletonProperty {
public:
    static Ref<T> Instance()
    {
        if (!mInstance)
            mInstance = MonoSingletonCreator::CreateMonoSingleton<T>();
        return mInstance;
    }

    static void Dispose()
    {
        if (const Ref<Node> node = std::exchange(mInstance, nullptr))
            MonoSingletonCreator::IsUnitTestMode ? node->DestroyNow() : node->Destroy();
    }

private:
    static inline Ref<T> mInstance;
};

// The base of a manager that is a component, adopted from the scene or built on first use. Main thread only.
template <class T>
class MonoSingleton : public Component, public ISingleton {
public:
    // A component destroyed other than by Dispose means that the game is quitting: this is none from then on.
    static Ref<T> Instance()
    {
        if (!mInstance)
            mInstance = MonoSingletonCreator::CreateMonoSingleton<T>();
        return *mInstance;
    }

    void OnSingletonInit() override {}

    virtual void Dispose()
    {
        mInstance.reset();
        if (!MonoSingletonCreator::IsUnitTestMode)
            return GetNode().Destroy();

        Ref<Node> root = &GetNode();
        while (root->Parent())
            root = root->Parent();
        root->DestroyNow();
    }

private:
    static inline std::optional<Ref<T>> mInstance;
};

} // namespace lk
