#pragma once

#include <string.h>

#include <map>

// The device's state objects: one per distinct descriptor, compared byte-wise (descriptors are
// zero-filled before their fields are set), owned by the cache for its lifetime.
template<class Desc, class Object>
class GfxStateCache
{
public:
    GfxStateCache() {}
    ~GfxStateCache() { Clear(); }
    GfxStateCache(const GfxStateCache&) = delete;
    GfxStateCache& operator=(const GfxStateCache&) = delete;

    // make(desc) returns a new Object for a descriptor seen the first time.
    template<class Make>
    Object* FindOrCreate(const Desc& desc, Make make)
    {
        Key key;
        memcpy(key.bytes, &desc, sizeof(Desc));
        typename Map::iterator it = m_Objects.find(key);
        if (it != m_Objects.end())
            return it->second;
        Object* object = make(desc);
        m_Objects.insert(std::make_pair(key, object));
        return object;
    }

    Object* FindOrCreate(const Desc& desc)
    {
        return FindOrCreate(desc, [](const Desc& d) { return new Object(d); });
    }

    size_t Size() const { return m_Objects.size(); }

    void Clear()
    {
        for (typename Map::iterator it = m_Objects.begin(); it != m_Objects.end(); ++it)
            delete it->second;
        m_Objects.clear();
    }

private:
    struct Key
    {
        unsigned char bytes[sizeof(Desc)];
        bool operator<(const Key& o) const { return memcmp(bytes, o.bytes, sizeof(Desc)) < 0; }
    };
    typedef std::map<Key, Object*> Map;
    Map m_Objects;
};
