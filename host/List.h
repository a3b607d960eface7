// Doubly linked list of shared objects in insertion order.
//
// A walk survives the removal of the entry being visited (and of any entry
// still ahead of it): a removed node keeps its successor link, and while a
// walk is under way removed nodes are set aside rather than freed, so an
// iterator standing on one still finds its way back into the list. They go
// when the last walk of the list ends (a list must outlive its walks); the
// entry a lone walk takes out where it stands goes as soon as it steps on.
// Stepping a walk touches no reference counts.
//
// List<T, &T::Field> also keeps a look-up by that field: Find gives the first
// entry in list order with a given value in constant time. The field is read
// when the entry is added and must not change while the entry is in the list.
#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

template <typename T, auto Key = nullptr>
class List {
    static constexpr bool kKeyed = !std::is_null_pointer_v<decltype(Key)>;
    static auto KeyProbe() {
        if constexpr (kKeyed)
            return std::remove_cvref_t<decltype(std::declval<T&>().*Key)>();
        else
            return 0;
    }
    using KeyType = decltype(KeyProbe());
    struct Unkeyed {};

    struct Node {
        std::shared_ptr<T> value;
        Node* succ = nullptr;
        Node* pred = nullptr;  // once set aside: the next node set aside
        bool removed = false;
        bool underWalk = false;  // taken out where a walk stands, not yet set aside
        [[no_unique_address]] std::conditional_t<kKeyed, KeyType, Unkeyed> key{};
    };

    // The first node in list order with a key, and how many nodes have it.
    struct Slot {
        Node* first;
        int count;
    };

public:
    using Ptr = std::shared_ptr<T>;

    List() = default;
    ~List() {
        Clear();
        Release();
    }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    void AddLast(Ptr value) {
        Node* node = new Node{std::move(value)};
        node->pred = tail_;
        tail_->succ = node;
        tail_ = node;
        Index(node, false);
    }

    void AddFirst(Ptr value) {
        Node* node = new Node{std::move(value)};
        node->pred = &head_;
        node->succ = head_.succ;
        if (node->succ)
            node->succ->pred = node;
        else
            tail_ = node;
        head_.succ = node;
        Index(node, true);
    }

    // Takes out every entry that is this very object.
    void Remove(const Ptr& value) {
        const Ptr target = value;  // `value` may live in a node about to go
        Node* n = head_.succ;
        while (n) {
            Node* next = n->succ;
            if (n->value == target) {
                Unlink(n);
                Retire(n);
            }
            n = next;
        }
    }

    class iterator;

    // Takes out the one entry a walk stands on, in constant time; the walk
    // goes on from it as after any removal.
    void RemoveAt(const iterator& at) {
        if (!at.node_ || at.node_->removed) return;
        Unlink(at.node_);
        at.node_->underWalk = true;  // dealt with when the walk leaves it
    }

    void Clear() {
        Node* n = head_.succ;
        head_.succ = nullptr;
        tail_ = &head_;
        if constexpr (kKeyed) index_.clear();
        // Iteratively, so long lists never recurse.
        while (n) {
            Node* next = n->succ;
            n->removed = true;
            Retire(n);
            n = next;
        }
    }

    int Count() const {
        int count = 0;
        for (Node* n = head_.succ; n; n = n->succ) ++count;
        return count;
    }
    bool IsEmpty() const { return !head_.succ; }
    Ptr First() const { return head_.succ ? head_.succ->value : nullptr; }
    Ptr Last() const { return tail_ != &head_ ? tail_->value : nullptr; }

    // The first entry in list order whose key is `key`, or null; the
    // reference holds while that entry stays in the list.
    const Ptr& Find(const KeyType& key) const
        requires kKeyed
    {
        static const Ptr kNone;
        const auto slot = index_.find(key);
        return slot == index_.end() ? kNone : slot->second.first->value;
    }

    class iterator {
    public:
        iterator(const iterator& other) : list_(other.list_), node_(other.node_) { Enter(); }
        iterator& operator=(const iterator& other) {
            iterator copy(other);
            std::swap(list_, copy.list_);
            std::swap(node_, copy.node_);
            return *this;
        }
        ~iterator() {
            if (!list_) return;
            if (node_ && node_->underWalk) list_->Leave(node_);
            if (--list_->walkers_ == 0) list_->Release();
        }

        const Ptr& operator*() const { return node_->value; }
        iterator& operator++() {
            Node* left = node_;
            node_ = node_->succ;
            Skip();
            if (left->underWalk) list_->Leave(left);
            return *this;
        }
        bool operator==(const iterator& other) const { return node_ == other.node_; }
        bool operator!=(const iterator& other) const { return node_ != other.node_; }

    private:
        friend class List;
        iterator(const List* list, Node* node) : list_(list), node_(node) {
            Enter();
            Skip();
        }
        void Enter() {
            if (list_) ++list_->walkers_;
        }
        // Entries removed while the walk stood before them are passed over.
        void Skip() {
            while (node_ && node_->removed) node_ = node_->succ;
        }

        const List* list_;  // null for the end, which keeps nothing alive
        Node* node_;
    };

    iterator begin() const { return iterator(this, head_.succ); }
    iterator end() const { return iterator(nullptr, nullptr); }

private:
    void Index(Node* node, bool first) {
        if constexpr (kKeyed) {
            if (!node->value) return;
            node->key = (*node->value).*Key;
            Slot& slot = index_.try_emplace(node->key, Slot{node, 0}).first->second;
            slot.count += 1;
            if (first) slot.first = node;
        }
    }

    // While the node is still linked.
    void Unindex(Node* node) {
        if constexpr (kKeyed) {
            if (!node->value) return;
            const auto slot = index_.find(node->key);
            if (--slot->second.count == 0) {
                index_.erase(slot);
            } else if (slot->second.first == node) {
                // The next entry with the same key takes over.
                Node* next = node->succ;
                while (!next->value || next->key != node->key) next = next->succ;
                slot->second.first = next;
            }
        }
    }

    // Takes the node out of the chain; it keeps its successor link.
    void Unlink(Node* n) {
        Unindex(n);
        Node* pred = n->pred;
        pred->succ = n->succ;
        if (n->succ)
            n->succ->pred = pred;
        else
            tail_ = pred;
        n->removed = true;
    }

    // A removed node is freed at once unless a walk might stand on it or
    // reach it.
    void Retire(Node* n) {
        if (walkers_ == 0)
            delete n;
        else
            SetAside(n);
    }

    void SetAside(Node* n) const {
        n->pred = setAside_;
        setAside_ = n;
    }

    // A walk steps off a node it took out: with no other walk about nothing
    // can reach the node any more.
    void Leave(Node* n) const {
        n->underWalk = false;
        if (walkers_ == 1)
            delete n;
        else
            SetAside(n);
    }

    void Release() const {
        Node* n = std::exchange(setAside_, nullptr);
        while (n) {
            Node* next = n->pred;
            delete n;
            n = next;
        }
    }

    Node head_;  // sentinel
    Node* tail_ = &head_;
    mutable int walkers_ = 0;  // live iterators other than ends
    mutable Node* setAside_ = nullptr;
    [[no_unique_address]] std::conditional_t<kKeyed, std::unordered_map<KeyType, Slot>, Unkeyed> index_;
};
