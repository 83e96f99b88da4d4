"""A small depth-tested triangle rasteriser for the previews."""

import numpy as np

NEAR = 0.1


def rasterise(corners, width, height, fov, depth):
    """Returns (pixel indices, distances, values) where front faces are nearer than `depth`.

    `corners` has three rows for each triangle: right, up, distance, then the values to interpolate.
    """
    corners = _clip_near(corners)
    inverse = 1 / corners[..., 2]
    focal = height / 2 / np.tan(np.radians(fov) / 2)
    x, y = width / 2 + corners[..., 0] * inverse * focal, height / 2 - corners[..., 1] * inverse * focal
    area = (x[:, 1] - x[:, 0]) * (y[:, 2] - y[:, 0]) - (x[:, 2] - x[:, 0]) * (y[:, 1] - y[:, 0])
    front = area < -1e-6
    corners, inverse, x, y, area = (a[front] for a in (corners, inverse, x, y, area))

    # Each corner's barycentric weight is the plane a * x + b * y + c.
    x1, y1, x2, y2 = (np.roll(v, -step, axis=1) for step in (1, 2) for v in (x, y))
    a, b, c = (plane / area[:, None] for plane in (y1 - y2, x2 - x1, x1 * y2 - x2 * y1))
    owner, row = _spread(y.min(axis=1), y.max(axis=1), height)
    slope, start = a[owner], b[owner] * (row[:, None] + 0.5) + c[owner]
    crossing = -start / np.where(slope == 0, 1, slope)
    span, column = _spread(np.where(slope > 0, crossing, -1).max(axis=1),
                           np.where(slope < 0, crossing, width).min(axis=1), width)

    owner, pixels = owner[span], row[span] * width + column
    weights = (slope[span] * (column[:, None] + 0.5) + start[span]) * inverse[owner]
    distances = 1 / weights.sum(axis=1)
    seen = np.flatnonzero(distances < depth[pixels])
    seen = seen[np.argsort(pixels[seen] * 4096.0 + distances[seen])]
    seen = seen[np.diff(pixels[seen], prepend=-1) != 0]
    values = np.einsum("ij,ijk->ik", weights[seen] * distances[seen, None], corners[owner[seen], :, 3:])
    return pixels[seen], distances[seen], values


def _spread(low, high, limit):
    """Every pixel centre in each range, as (index of the range, pixel)."""
    first, last = (np.ceil(np.clip(edge - 0.5, 0, limit)).astype(int) for edge in (low, high))
    counts = np.maximum(last - first, 0)
    owner = np.repeat(np.arange(len(counts)), counts)
    return owner, np.arange(len(owner)) - (np.cumsum(counts) - counts - first)[owner]


def _clip_near(corners):
    inside = corners[..., 2] >= NEAR
    parts = [corners[inside.all(axis=1)]]
    for triangle in corners[inside.any(axis=1) & ~inside.all(axis=1)]:
        polygon = []
        for a, b in zip(triangle, np.roll(triangle, -1, axis=0)):
            if a[2] >= NEAR:
                polygon.append(a)
            if (a[2] >= NEAR) != (b[2] >= NEAR):
                polygon.append(a + (b - a) * (NEAR - a[2]) / (b[2] - a[2]))
        parts.append([(polygon[0], polygon[i], polygon[i + 1]) for i in range(1, len(polygon) - 1)])
    return np.concatenate(parts)
