// Fixed-length array with reference semantics (copies share the elements);
// an index out of range is a fatal error.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "host/Runtime.h"

// All elements live in one shared block, so a copied Array shares the elements and the length with
// its source. Each element is value-initialised when the block is made.
template <typename T>
class Array {
public:
    Array() = default;
    // A zero or negative length gives an empty array, not an error.
    explicit Array(int length) { Allocate(length > 0 ? length : 0); }
    Array(std::initializer_list<T> values) {
        Allocate(static_cast<int>(values.size()));
        std::copy(values.begin(), values.end(), data_.get());
    }
    explicit Array(const std::vector<T>& values) {
        Allocate(static_cast<int>(values.size()));
        std::copy(values.begin(), values.end(), data_.get());
    }

    int Length() const { return length_; }

    // Marked const yet hands out a writable reference: const covers the handle, not the shared
    // elements.
    T& operator[](int index) const {
        if (index < 0 || index >= length_) Error("Array index out of range");
        return data_[static_cast<size_t>(index)];
    }

    T* begin() const { return data_.get(); }
    T* end() const { return data_.get() + length_; }

private:
    void Allocate(int length) {
        length_ = length;
        data_ = std::shared_ptr<T[]>(new T[static_cast<size_t>(length)]());
    }
    std::shared_ptr<T[]> data_;
    int length_ = 0;
};
