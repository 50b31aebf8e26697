#pragma once

namespace Platform {

/// The plug-in that watches over the quality of the ads served.
class QualityControl {
public:
    virtual ~QualityControl() = default;

    virtual void Create() = 0;
    virtual void Start() = 0;
};

} // namespace Platform
