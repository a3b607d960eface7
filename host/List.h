// Doubly linked list of shared objects in insertion order.
//
// A walk survives the removal of the entry being visited (and of any entry
// still ahead of it): a removed node keeps its successor link, so an
// iterator standing on it still finds its way back into the list.
#pragma once

#include <memory>

template <typename T>
class List {
    struct Node {
        std::shared_ptr<T> value;
        std::shared_ptr<Node> succ;
        Node* pred = nullptr;
        bool removed = false;
    };

public:
    using Ptr = std::shared_ptr<T>;

    List() : head_(std::make_shared<Node>()) {
        head_->succ = nullptr;
        tail_ = head_.get();
    }
    ~List() { Clear(); }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    void AddLast(Ptr value) {
        auto node = std::make_shared<Node>();
        node->value = std::move(value);
        node->pred = tail_;
        tail_->succ = node;
        tail_ = node.get();
    }

    void AddFirst(Ptr value) {
        auto node = std::make_shared<Node>();
        node->value = std::move(value);
        node->pred = head_.get();
        node->succ = head_->succ;
        if (node->succ)
            node->succ->pred = node.get();
        else
            tail_ = node.get();
        head_->succ = node;
    }

    // Takes out every entry that is this very object.
    void Remove(const Ptr& value) {
        Node* n = head_->succ.get();
        while (n) {
            Node* next = n->succ.get();
            if (n->value == value) Unlink(n);
            n = next;
        }
    }

    void Clear() {
        // Unlink iteratively so long lists never recurse in destructors.
        std::shared_ptr<Node> n = std::move(head_->succ);
        while (n) {
            n->removed = true;
            n->pred = nullptr;
            n = n->succ;
        }
        head_->succ = nullptr;
        tail_ = head_.get();
    }

    int Count() const {
        int count = 0;
        for (Node* n = head_->succ.get(); n; n = n->succ.get()) ++count;
        return count;
    }
    bool IsEmpty() const { return !head_->succ; }
    Ptr First() const { return head_->succ ? head_->succ->value : nullptr; }
    Ptr Last() const { return tail_ != head_.get() ? tail_->value : nullptr; }

    class iterator {
    public:
        explicit iterator(std::shared_ptr<Node> node) : node_(std::move(node)) { Skip(); }
        const Ptr& operator*() const { return node_->value; }
        iterator& operator++() {
            node_ = node_->succ;
            Skip();
            return *this;
        }
        bool operator!=(const iterator& other) const { return node_ != other.node_; }
        bool operator==(const iterator& other) const { return node_ == other.node_; }

    private:
        // Entries removed while the walk stood before them are passed over.
        void Skip() {
            while (node_ && node_->removed) node_ = node_->succ;
        }
        std::shared_ptr<Node> node_;
    };

    iterator begin() const { return iterator(head_->succ); }
    iterator end() const { return iterator(nullptr); }

private:
    void Unlink(Node* n) {
        n->removed = true;
        Node* pred = n->pred;
        std::shared_ptr<Node> self = pred->succ;  // keep n alive while relinking
        pred->succ = n->succ;
        if (n->succ)
            n->succ->pred = pred;
        else
            tail_ = pred;
        n->pred = nullptr;
    }

    std::shared_ptr<Node> head_;  // sentinel
    Node* tail_;
};
