/*
 * Answers the quality control interface by writing each call to the journal and nothing more; the
 * journal has to outlive it.
 */
#pragma once

#include "platform/services/QualityControl.h"
#include "platform/standins/Journal.h"

namespace Platform {

class LocalQualityControl final : public QualityControl {
public:
    explicit LocalQualityControl(Journal& journal) : _journal(journal) {}

    void Create() override { _journal.Write("quality-control", "create"); }
    void Start() override { _journal.Write("quality-control", "start"); }

private:
    Journal& _journal;
};

} // namespace Platform
