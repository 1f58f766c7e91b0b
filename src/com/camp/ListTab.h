#pragma once

#include "com/camp/ScrollList.h"

/// A window whose rows stand in a list that a thumb drags.
class ListTab : public ZelEntity {
public:
    void update() override;

protected:
    struct Look {
        const char* backKey;
        const char* bandKey;
        int travel;  ///< Pixels by which the list scrolls.
        int firstRowY;
        int rowPitch;
    };

    explicit ListTab(const Look& look);

    /// Makes rows 1 to `count`, each as `Row(list, number, args...)` with its middle on y 0.
    template <class Row, class... Args>
    void addRows(int count, Args&... args) {
        for (int number = 1; number <= count; ++number)
            _list->spawn<Row>(*_list, number, args...)
                ->reset(0, _look.firstRowY + _look.rowPitch * (number - 1));
    }

private:
    void followPointer();

    Look _look;
    std::shared_ptr<ZelButton> _zipbtn;  ///< The thumb.
    std::shared_ptr<ScrollList> _list;
    bool _zipstart = false;  ///< The thumb is being dragged.
};
