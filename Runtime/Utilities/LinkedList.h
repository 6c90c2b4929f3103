#pragma once

#include <stddef.h>

// The links of an intrusive doubly linked list. A node in no list has both links null.
// Copies start detached; a node leaves its list when destroyed.
class ListElement
{
public:
    ListElement() : m_Prev(NULL), m_Next(NULL) {}
    ListElement(const ListElement&) : m_Prev(NULL), m_Next(NULL) {}
    ListElement& operator=(const ListElement&) { return *this; }
    ~ListElement() { remove_from_list(); }

    bool is_attached() const { return m_Prev != NULL; }
    ListElement* get_prev() const { return m_Prev; }
    ListElement* get_next() const { return m_Next; }

    void remove_from_list()
    {
        if (!is_attached())
            return;
        m_Prev->m_Next = m_Next;
        m_Next->m_Prev = m_Prev;
        m_Prev = NULL;
        m_Next = NULL;
    }

    // Puts this node before pos, leaving any list it was in; before itself it stays put.
    void insert_in_list(ListElement* pos)
    {
        if (pos == this)
            return;
        remove_from_list();
        m_Prev = pos->m_Prev;
        m_Next = pos;
        m_Prev->m_Next = this;
        m_Next->m_Prev = this;
    }

private:
    template<class T> friend class List;
    ListElement* m_Prev;
    ListElement* m_Next;
};

// Base class for elements that are their own node.
typedef ListElement LinkedListElement;

// A node embedded in an element (m_Node), pointing back at it.
template<class T>
class ListNode : public ListElement
{
public:
    explicit ListNode(T* data = NULL) : m_Data(data) {}
    T* GetData() const { return m_Data; }
    void SetData(T* data) { m_Data = data; }
    T& operator*() const { return *m_Data; }
    T* operator->() const { return m_Data; }

private:
    T* m_Data;
};

template<class T>
class ListIterator
{
public:
    ListIterator(ListElement* node = NULL) : m_Node(node) {}
    T& operator*() const { return static_cast<T&>(*m_Node); }
    T* operator->() const { return static_cast<T*>(m_Node); }
    ListIterator& operator++() { m_Node = m_Node->get_next(); return *this; }
    ListIterator& operator--() { m_Node = m_Node->get_prev(); return *this; }
    ListIterator operator++(int) { ListIterator old(*this); ++*this; return old; }
    ListIterator operator--(int) { ListIterator old(*this); --*this; return old; }
    bool operator==(const ListIterator& other) const { return m_Node == other.m_Node; }
    bool operator!=(const ListIterator& other) const { return m_Node != other.m_Node; }
    ListElement* node() const { return m_Node; }

private:
    ListElement* m_Node;
};

// A circular list through a sentinel; T derives from ListElement (ListNode<X> or LinkedListElement).
// Never allocates. Not synchronised.
template<class T>
class List
{
public:
    typedef ListIterator<T> iterator;
    typedef ListIterator<const T> const_iterator;

    List() { m_Root.m_Prev = &m_Root; m_Root.m_Next = &m_Root; }
    ~List() { clear(); }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    iterator begin() { return iterator(m_Root.m_Next); }
    iterator end() { return iterator(&m_Root); }
    const_iterator begin() const { return const_iterator(m_Root.m_Next); }
    const_iterator end() const { return const_iterator(const_cast<ListElement*>(&m_Root)); }

    bool empty() const { return m_Root.m_Next == &m_Root; }
    T& front() { return static_cast<T&>(*m_Root.m_Next); }
    T& back() { return static_cast<T&>(*m_Root.m_Prev); }

    // Counts by walking the list.
    size_t size() const
    {
        size_t count = 0;
        for (const ListElement* n = m_Root.m_Next; n != &m_Root; n = n->m_Next)
            count++;
        return count;
    }

    void push_back(T& node) { node.insert_in_list(&m_Root); }
    void push_front(T& node) { node.insert_in_list(m_Root.m_Next); }
    void insert(iterator position, T& node) { node.insert_in_list(position.node()); }
    iterator erase(iterator position)
    {
        iterator next(position.node()->get_next());
        position.node()->remove_from_list();
        return next;
    }

    // Detaches every node.
    void clear()
    {
        ListElement* n = m_Root.m_Next;
        while (n != &m_Root)
        {
            ListElement* next = n->m_Next;
            n->m_Prev = NULL;
            n->m_Next = NULL;
            n = next;
        }
        m_Root.m_Prev = &m_Root;
        m_Root.m_Next = &m_Root;
    }

    // Moves every node of other, in order, to the end of this list.
    void append(List& other)
    {
        if (&other == this || other.empty())
            return;
        ListElement* first = other.m_Root.m_Next;
        ListElement* last = other.m_Root.m_Prev;
        first->m_Prev = m_Root.m_Prev;
        m_Root.m_Prev->m_Next = first;
        last->m_Next = &m_Root;
        m_Root.m_Prev = last;
        other.m_Root.m_Prev = &other.m_Root;
        other.m_Root.m_Next = &other.m_Root;
    }

    void swap(List& other)
    {
        ListElement* a = &m_Root;
        ListElement* b = &other.m_Root;
        ListElement* t = a->m_Prev; a->m_Prev = b->m_Prev; b->m_Prev = t;
        t = a->m_Next; a->m_Next = b->m_Next; b->m_Next = t;
        // An empty list's links named its own sentinel.
        if (a->m_Prev == b) a->m_Prev = a;
        if (a->m_Next == b) a->m_Next = a;
        if (b->m_Prev == a) b->m_Prev = b;
        if (b->m_Next == a) b->m_Next = b;
        a->m_Prev->m_Next = a;
        a->m_Next->m_Prev = a;
        b->m_Prev->m_Next = b;
        b->m_Next->m_Prev = b;
    }

private:
    ListElement m_Root;
};
