// The jump targets of the calculation report: one anchor per chapter, and inside it one per
// heading. An anchor's id is its title followed by its number path ("Bolts_3", "Shear_3.2").
#pragma once

#include <memory>
#include <string>
#include <vector>

class TAnchorNote
{
public:
    // A chapter anchor: number 1, no parent. The report writer then sets the chapter number.
    explicit TAnchorNote(std::string Title);

    // A heading anchor under Parent (not owned; must not be null): number Parent's + 1, which
    // the report writer then replaces by the heading's number within its chapter. The child
    // belongs to nobody until it is given to its parent's AddChild.
    static std::unique_ptr<TAnchorNote> CreateChild(TAnchorNote* Parent, std::string Title);

    TAnchorNote(const TAnchorNote&) = delete;
    TAnchorNote& operator=(const TAnchorNote&) = delete;

    // From now on this anchor owns Child.
    void AddChild(std::unique_ptr<TAnchorNote> Child);
    void ClearChildren();

    // "_4" for chapter 4; "_4.2" for its second heading.
    std::string AnchorNumber() const;
    // Title + AnchorNumber, unescaped: the writer escapes it for the attribute.
    std::string AnchorId() const;

    // The chapter or heading text as fetched, UTF-8.
    std::string Title;
    // An int: chapter and heading numbers never wrap, so a long report keeps distinct ids.
    int Number = 1;
    std::vector<std::unique_ptr<TAnchorNote>> Children;
    TAnchorNote* Parent = nullptr;
    bool IsChild = false;
};
