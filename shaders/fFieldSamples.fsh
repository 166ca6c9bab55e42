// Not a shader of its own: the field view's colour code (fInColor.fsh) is compiled with this
// in place of its input "weights", its main renamed shadeField and its width of a pixel
// taken from levelWidth. Each pixel finds its grid cell and interpolates the weights of the
// same triangle of that cell the sampled mesh would have drawn there, from the lower left
// to the upper right corner, so the colours are the mesh's; only the mesh's thousands of
// triangles are gone.
in vec2 gridPlace;  // column and row, in cells from the first sample

// One texel per sample, texel (row, column): x, y, 1 + v, 1 - v.
uniform sampler2D samples;

// The pixel's weights, and how they change one pixel to the right and one up on the same
// triangle.
vec2 weights;
vec2 weightsRight;
vec2 weightsUp;

void shadeField();

float levelOf(vec2 w)
{
    float t = 0.25 * (w.x - w.y) + 0.5;
    return -log2(max(t, 1.0 / 256.0));
}

// The change of the level over a pixel as the mesh's draw sees it: between this pixel and
// its neighbour in its 2 x 2 block, on the plane of the pixel's own triangle.
float levelWidth(float level)
{
    vec2 side = mod(floor(gl_FragCoord.xy), 2.0) * -2.0 + 1.0;  // towards the block's other pixel
    return abs(levelOf(weights + side.x * weightsRight) - level)
         + abs(levelOf(weights + side.y * weightsUp) - level);
}

void findWeights()
{
    ivec2 size = textureSize(samples, 0);
    vec2 lastCell = vec2(size.y - 2, size.x - 2);
    vec2 cell = clamp(floor(gridPlace), vec2(0.0), lastCell);
    vec2 f = gridPlace - cell;
    ivec2 lowerLeft = ivec2(cell.y, cell.x);
    vec2 a = texelFetch(samples, lowerLeft, 0).zw;
    vec2 above = texelFetch(samples, lowerLeft + ivec2(1, 0), 0).zw;
    vec2 right = texelFetch(samples, lowerLeft + ivec2(0, 1), 0).zw;
    vec2 d = texelFetch(samples, lowerLeft + ivec2(1, 1), 0).zw;
    // Above the diagonal: the triangle (lower left, upper left, upper right); below it:
    // (lower left, lower right, upper right). Per cell along (column, row):
    bool upper = f.y > f.x;
    vec2 alongColumn = upper ? d - above : right - a;
    vec2 alongRow = upper ? above - a : d - right;
    weights = a + alongColumn * f.x + alongRow * f.y;
    // The grid's place moves by the same amount at every pixel.
    vec2 cellsRight = dFdx(gridPlace);
    vec2 cellsUp = dFdy(gridPlace);
    weightsRight = alongColumn * cellsRight.x + alongRow * cellsRight.y;
    weightsUp = alongColumn * cellsUp.x + alongRow * cellsUp.y;
}

void main()
{
    findWeights();
    shadeField();
}
