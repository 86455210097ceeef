#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/shared/TransformationData.h"

namespace transformation {

// A snapshot restored into, or asked of, a transformation of another value type. A programming
// error: the registry builds its entries with each transformation's own type.
class TransformationTypeError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// An animated level object: stepped by the game loader in every fixed step, locked, unlocked
// and toggled by keys and buttons, snapshotted at checkpoints and restored on a retry.
class ITransformation {
  public:
    virtual ~ITransformation() = default;
    virtual bool IsEnabled() = 0;
    virtual bool IsWork() = 0;
    virtual void Work() = 0;
    virtual void Toggle() = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

    // Restores from a snapshot; the values are copied out, so one snapshot serves any number
    // of restores.
    template <TransformationValue T>
    void SetData(const TransformationData<T>& transformationData) {
        RequireValueType(ValueTypeName<T>());
        RestoreData(&transformationData);
    }
    // A new snapshot.
    template <TransformationValue T>
    TransformationData<T> GetData() {
        RequireValueType(ValueTypeName<T>());
        TransformationData<T> data;
        SnapshotData(&data);
        return data;
    }

    // The one value type this transformation's snapshots carry.
    virtual std::string_view ValueType() const = 0;

  protected:
    // Called only once the type check has passed: the pointer is a TransformationData of
    // ValueType().
    virtual void RestoreData(const void* transformationData) = 0;
    virtual void SnapshotData(void* transformationData) = 0;

  private:
    void RequireValueType(std::string_view got) const {
        std::string_view expected = ValueType();
        if (got != expected) {
            // The names run together as the game has always logged them.
            throw TransformationTypeError("Invalid type for this transformation data: Expected " +
                                          std::string(expected) + ", got " + std::string(got) +
                                          "instead.");
        }
    }
};

// The base of a transformation whose snapshots carry T: it does the type plumbing, the kind
// writes Restore and Snapshot.
template <TransformationValue T>
class TransformationOf : public ITransformation {
  public:
    using Value = T;
    std::string_view ValueType() const final { return ValueTypeName<T>(); }

  protected:
    virtual void Restore(const TransformationData<T>& transformationData) = 0;
    virtual TransformationData<T> Snapshot() = 0;

  private:
    void RestoreData(const void* data) final {
        Restore(*static_cast<const TransformationData<T>*>(data));
    }
    void SnapshotData(void* data) final { *static_cast<TransformationData<T>*>(data) = Snapshot(); }
};

}  // namespace transformation
