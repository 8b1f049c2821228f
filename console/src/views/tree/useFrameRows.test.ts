import { renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { StatusRecord } from '../../core/api/types';
import { alive, res, status, twoNodeCluster } from './model/fixtures';
import { createGlobalResourceTree, resourceTreeSteps } from './model/resourceRows';
import { runFor, useFrameRows } from './useFrameRows';

const { servers, allStatus } = twoNodeCluster();
const columns = servers.map(({ name }) => ({ name }));

/** A clock that moves `step` ms each time it is read, so that every build step uses up a slice. */
function slowClock(step: number) {
  let time = 0;
  return vi.spyOn(performance, 'now').mockImplementation(() => (time += step));
}

const tags = (rows: { name: string }[]) => rows.map((row) => row.name);

afterEach(() => vi.restoreAllMocks());

describe('rows built in slices', () => {
  it('gives the rows of a build in one go, however many slices it takes', () => {
    let time = 0;
    const clock = () => (time += 10);
    const steps = resourceTreeSteps(columns, allStatus);
    const slices: (ReturnType<typeof runFor>)[] = [];
    for (let rows = runFor(steps, 15, clock); ; rows = runFor(steps, 15, clock)) {
      slices.push(rows);
      if (rows) break;
    }
    expect(slices.length).toBeGreaterThan(1);
    expect(slices.at(-1)).toEqual(createGlobalResourceTree(columns, allStatus));
  });

  it('draws a small picture at once and a changed one after it', async () => {
    const { result, rerender } = renderHook(({ picture }) => useFrameRows(columns, picture, false), { initialProps: { picture: allStatus } });
    expect(tags(result.current)).toEqual(['web', 'db', 'fs']);
    const n2: StatusRecord = status(alive('n1', 'n2'), [res('extra', 'ISP')]);
    rerender({ picture: { ...allStatus, n2 } });
    await waitFor(() => expect(tags(result.current)).toEqual(['web', 'db', 'extra']));
  });

  it('ends a slow build with the latest picture, also when pictures arrive while it runs', async () => {
    slowClock(20);
    const { result, rerender } = renderHook(({ picture }) => useFrameRows(columns, picture, false), { initialProps: { picture: allStatus } });
    // Larger than a slice: nothing yet, rather than a part of the rows.
    expect(result.current).toEqual([]);
    const later = [res('a', 'ISP'), res('b', 'ISP')];
    rerender({ picture: { ...allStatus, n2: status(alive('n1', 'n2'), later.slice(0, 1)) } });
    const last = { ...allStatus, n2: status(alive('n1', 'n2'), later) };
    rerender({ picture: last });
    await waitFor(() => expect(tags(result.current)).toEqual(['web', 'db', 'a', 'b']));
    expect(result.current).toEqual(createGlobalResourceTree(columns, last));
  });
});
