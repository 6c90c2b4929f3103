#pragma once

// An object the render loops draw when their queue walk reaches its key (halos, projectors);
// it draws for the render manager's current camera.
class Renderable
{
public:
    virtual ~Renderable() {}
    virtual void Render() = 0;
};
