/*
 * Checks an intrusive doubly linked list, in which the links live inside the items and the list
 * owns none of them. Since a node has one pair of links, it can be in one list at a time, and
 * inserting it elsewhere moves it. After a change, Values gives the order by walking forward, and
 * Consistent checks the back links that such a walk cannot see. Nodes are used both as a member of
 * an item and as its base class.
 */
#include "Runtime/Utilities/LinkedList.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The node is a member and is given a pointer to its item, which GetData returns to code walking
// the list.
struct Item
{
    explicit Item(int v) : value(v), m_Node(this) {}
    int value;
    ListNode<Item> m_Node;
};

// The node is the base class, so iterators yield the item itself and no GetData is needed.
struct SelfLinked : LinkedListElement
{
    explicit SelfLinked(int v) : value(v) {}
    int value;
};

typedef List<ListNode<Item> > ItemList;

std::vector<int> Values(ItemList& list)
{
    std::vector<int> values;
    for (ItemList::iterator it = list.begin(); it != list.end(); ++it)
        values.push_back(it->GetData()->value);
    return values;
}

// Every node's neighbours point back at it.
bool Consistent(ItemList& list)
{
    for (ItemList::iterator it = list.begin(); it != list.end(); ++it)
    {
        ListElement& n = *it;
        // The first and last nodes are checked like the others. The links are followed without a
        // null test, so an attached node must have a neighbour on both sides, even at the ends.
        if (n.get_next()->get_prev() != &n || n.get_prev()->get_next() != &n)
            return false;
    }
    return true;
}
} // namespace

TEST(LinkedList, PushBackAppendsAndMovesBetweenLists)
{
    Item a(1), b(2), c(3);
    ItemList first, second;
    EXPECT_EQ(0u, first.size());
    EXPECT_TRUE(first.empty());
    EXPECT_FALSE(a.m_Node.is_attached());
    first.push_back(a.m_Node);
    first.push_back(b.m_Node);
    first.push_back(c.m_Node);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3 }), Values(first));
    EXPECT_TRUE(a.m_Node.is_attached());

    // b is still in the first list; the push takes it out there before linking it here.
    second.push_back(b.m_Node);
    EXPECT_EQ((std::vector<int>{ 1, 3 }), Values(first));
    EXPECT_EQ((std::vector<int>{ 2 }), Values(second));

    // Pushing the node that is already last must leave the order alone, while pushing the first
    // one moves it to the end.
    first.push_back(c.m_Node);
    EXPECT_EQ((std::vector<int>{ 1, 3 }), Values(first)) << "the last node stays last";
    first.push_back(a.m_Node);
    EXPECT_EQ((std::vector<int>{ 3, 1 }), Values(first));
    EXPECT_TRUE(Consistent(first));
    EXPECT_TRUE(Consistent(second));
}

TEST(LinkedList, InsertBeforeAPosition)
{
    Item a(1), b(2), c(3);
    ItemList list;
    list.push_back(a.m_Node);
    list.push_back(c.m_Node);
    ItemList::iterator at = list.begin();
    // Now at c, so b goes in between a and c.
    ++at;
    list.insert(at, b.m_Node);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3 }), Values(list));
    // The position is the node itself. Unlinking it first and then linking it before itself would
    // tie it to its own links and lose it from the list.
    list.insert(ItemList::iterator(&b.m_Node), b.m_Node);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3 }), Values(list)) << "before itself it stays";
    // Moves a node within one list, from last to first: 1, 2, 3 becomes 3, 1, 2.
    list.insert(list.begin(), c.m_Node);
    EXPECT_EQ((std::vector<int>{ 3, 1, 2 }), Values(list));
    list.push_front(b.m_Node);
    EXPECT_EQ((std::vector<int>{ 2, 3, 1 }), Values(list));
    EXPECT_TRUE(Consistent(list));
}

TEST(LinkedList, RemoveTwiceIsHarmlessAndDestructionUnlinks)
{
    Item a(1), b(2);
    ItemList list;
    list.push_back(a.m_Node);
    list.push_back(b.m_Node);
    a.m_Node.remove_from_list();
    // The second call meets a node with null links and must do nothing.
    a.m_Node.remove_from_list();
    EXPECT_FALSE(a.m_Node.is_attached());
    EXPECT_EQ(nullptr, a.m_Node.get_next());
    EXPECT_EQ((std::vector<int>{ 2 }), Values(list));
    {
        // Its destructor takes the node out of the list at the end of the block; otherwise the
        // list would keep a pointer to a dead object.
        Item temporary(9);
        list.push_back(temporary.m_Node);
        EXPECT_EQ(2u, list.size());
    }
    EXPECT_EQ((std::vector<int>{ 2 }), Values(list));
    EXPECT_TRUE(Consistent(list));
}

TEST(LinkedList, ClearDetachesEveryNode)
{
    Item a(1), b(2);
    ItemList list, other;
    list.push_back(a.m_Node);
    list.push_back(b.m_Node);
    // The items live on, so each node has to be detached and not just forgotten by the list. A
    // node with stale links would write into its old neighbours when pushed elsewhere.
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(a.m_Node.is_attached());
    EXPECT_FALSE(b.m_Node.is_attached());
    other.push_back(b.m_Node);
    other.push_back(a.m_Node);
    EXPECT_EQ((std::vector<int>{ 2, 1 }), Values(other));
    // a is in the other list by now, so this also moves it back and leaves only b there.
    list.push_back(a.m_Node);
    EXPECT_EQ((std::vector<int>{ 1 }), Values(list));
    EXPECT_EQ((std::vector<int>{ 2 }), Values(other));
}

TEST(LinkedList, AppendMovesEverythingInOrder)
{
    Item a(1), b(2), c(3), d(4);
    ItemList list, other;
    list.push_back(a.m_Node);
    other.push_back(b.m_Node);
    other.push_back(c.m_Node);
    other.push_back(d.m_Node);
    list.append(other);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4 }), Values(list));
    EXPECT_TRUE(other.empty());
    EXPECT_TRUE(Consistent(list));
    // The other list is empty by now, and appending it must change nothing.
    list.append(other);
    ItemList empty;
    // Appending to an empty list takes over the whole chain, first node included.
    empty.append(list);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4 }), Values(empty));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(Consistent(empty));
}

TEST(LinkedList, SwapCases)
{
    struct Case { int left; int right; };
    // List sizes. An empty side is tried on the left, on the right and on both, since it has no
    // end nodes to relink.
    const Case cases[] = { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 }, { 3, 2 }, { 0, 4 } };
    for (const Case& c : cases)
    {
        std::vector<Item*> items;
        ItemList left, right;
        for (int i = 0; i < c.left; i++)
        {
            items.push_back(new Item(i));
            left.push_back(items.back()->m_Node);
        }
        for (int i = 0; i < c.right; i++)
        {
            // Numbered from 100, so the values tell which list a node came from: for 3 and 2, the
            // left list ends up with 100, 101 and the right with 0, 1, 2.
            items.push_back(new Item(100 + i));
            right.push_back(items.back()->m_Node);
        }
        std::vector<int> leftBefore = Values(left);
        std::vector<int> rightBefore = Values(right);
        left.swap(right);
        EXPECT_EQ(rightBefore, Values(left)) << c.left << "/" << c.right;
        EXPECT_EQ(leftBefore, Values(right)) << c.left << "/" << c.right;
        EXPECT_EQ(size_t(c.right), left.size());
        EXPECT_EQ(size_t(c.left), right.size());
        EXPECT_TRUE(Consistent(left));
        EXPECT_TRUE(Consistent(right));
        // The lists stay usable: both grow and shrink normally.
        Item extra(-1);
        left.push_back(extra.m_Node);
        EXPECT_EQ(-1, left.back().GetData()->value);
        // extra lives until the end of the round, so it must leave by hand for the list to be
        // empty below.
        extra.m_Node.remove_from_list();
        // Deleting an item unlinks it, so both lists run empty without a clear.
        for (Item* item : items)
            delete item;
        EXPECT_TRUE(left.empty());
        EXPECT_TRUE(right.empty());
    }
}

TEST(LinkedList, ElementsThatAreTheirOwnNode)
{
    SelfLinked a(1), b(2);
    List<SelfLinked> list;
    list.push_back(a);
    list.push_back(b);
    int sum = 0;
    // Builds a number from the values in order: 0 * 10 + 1 = 1, then 1 * 10 + 2 = 12. The wrong
    // order would give 21.
    for (List<SelfLinked>::iterator it = list.begin(); it != list.end(); ++it)
        sum = sum * 10 + it->value;
    EXPECT_EQ(12, sum);
    EXPECT_EQ(&a, &list.front());
    // erase returns the position after the removed element. It only unlinks; a itself goes on
    // living.
    List<SelfLinked>::iterator next = list.erase(list.begin());
    EXPECT_EQ(&b, &*next);
    EXPECT_EQ(1u, list.size());

    // A copy starts outside any list.
    SelfLinked copy(b);
    EXPECT_FALSE(copy.is_attached());
    // Copying must not disturb the links of the original either.
    EXPECT_TRUE(b.is_attached());
}
