#pragma once

#include "framework/ui/UIBase.h"

#include <string>

namespace tess {

/// A list of the test panel, with a row for each thing that it can buy. Its rows follow its own purchases only.
class Tp_List : public UIBase {
public:
    struct Texts {
        std::string name;
        std::string price;
        std::string value;
        std::string count;
    };

    struct Entry {
        std::function<Texts()> texts;
        Action buy;
        /// Only for rows that have "Btn_Detail".
        Action openDetail;
    };

    void add(Entry entry);
    void Refresh() const;

private:
    std::vector<std::pair<Handle<Node>, std::function<Texts()>>> rows;
};

} // namespace tess
