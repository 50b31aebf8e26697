#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace Velmor::Tarrowind::Server {

/// Documents by id. It remembers what each changed one was before, so that a request can be saved or undone whole.
template <class Document>
class Collection {
public:
    /// In the order of their ids, which is that of their creation.
    const std::map<int64_t, Document>& all() const { return _documents; }

    const Document* Find(int64_t id) const {
        const auto found = _documents.find(id);
        return found == _documents.end() ? nullptr : &found->second;
    }

    /// Throws when there is none.
    const Document& operator[](int64_t id) const { return _documents.at(id); }

    /// Throws when there is none.
    Document& Edit(int64_t id) {
        Document& document = _documents.at(id);
        _before.try_emplace(id, document);
        return document;
    }

    Document& Add(Document document) {
        const int64_t id = document.id;
        _before.try_emplace(id);
        return _documents[id] = std::move(document);
    }

    void Remove(int64_t id) {
        Edit(id);
        _documents.erase(id);
    }

    void RemoveIf(auto matches) {
        for (auto entry = _documents.begin(); entry != _documents.end();)
            if (const auto& [id, document] = *entry++; matches(document))
                Remove(id);
    }

    /// What was added, edited or removed since the last Keep or Undo, each as it was before.
    const std::map<int64_t, std::optional<Document>>& changes() const { return _before; }

    void Keep() { _before.clear(); }

    void Undo() {
        for (auto& [id, before] : _before) {
            if (before)
                _documents[id] = std::move(*before);
            else
                _documents.erase(id);
        }
        _before.clear();
    }

private:
    std::map<int64_t, Document> _documents;
    std::map<int64_t, std::optional<Document>> _before;
};

} // namespace Velmor::Tarrowind::Server
