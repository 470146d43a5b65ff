#include "AnchorNote.h"

#include <stdexcept>

TAnchorNote::TAnchorNote(std::string Title) : Title(std::move(Title)) {}

std::unique_ptr<TAnchorNote> TAnchorNote::CreateChild(TAnchorNote* Parent, std::string Title)
{
    if (!Parent)
        throw std::invalid_argument("TAnchorNote::CreateChild: a heading anchor needs its chapter anchor");
    auto Child = std::make_unique<TAnchorNote>(std::move(Title));
    Child->Parent = Parent;
    Child->IsChild = true;
    Child->Number = Parent->Number + 1;
    return Child;
}

void TAnchorNote::AddChild(std::unique_ptr<TAnchorNote> Child)
{
    Children.push_back(std::move(Child));
}

void TAnchorNote::ClearChildren()
{
    Children.clear();
}

std::string TAnchorNote::AnchorNumber() const
{
    if (IsChild && Parent) return Parent->AnchorNumber() + "." + std::to_string(Number);
    return "_" + std::to_string(Number);
}

std::string TAnchorNote::AnchorId() const
{
    return Title + AnchorNumber();
}
