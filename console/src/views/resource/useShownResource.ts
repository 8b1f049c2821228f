// The resource properties page's loading rules: the selected server's tags, the resource shown
// there, and its property record and hierarchies.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useParams } from 'react-router-dom';
import { primarySystemNameSelector } from '../../core/auth/userSelectors';
import { clearError } from '../../core/notifications/notificationsSlice';
import { refreshUpdateTime } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import {
  allStatusSystemsSelector, allSystemsSelector, resourceHierarchySelector, resourcePropertySelector, resourceTagsSelector,
} from '../../core/store/qv/qvSelectors';
import {
  fetchAllStatusExtra, fetchAllSystems, fetchResourceHierarchy, fetchResourceProperty, fetchResourceTags,
} from '../../core/store/qv/qvThunks';
import { useSelectedServer } from '../server/useSelectedServer';
import { chooseShownTag, type ResourcePropertyRecord, type ShownResource } from './propertyRecord';

const isMirror = (record: ResourcePropertyRecord | undefined) => record?.application === 'scsi' && record?.resource === 'netraid';

export function useShownResource() {
  const dispatch = useAppDispatch();
  const { node, tag: routeTag } = useParams();
  const { selected, servers, select } = useSelectedServer();
  const primary = useAppSelector(primarySystemNameSelector);
  const systems = useAppSelector(allSystemsSelector);
  const alive = useAppSelector((state) => allStatusSystemsSelector(state).find((s) => s.name === selected)?.state === 'ALIVE');
  const allTags = useAppSelector(resourceTagsSelector);
  const tags = allTags[selected];
  // Lists stored before the page opened may be out of date: only lists fetched since count.
  const tagsAtEntry = useRef(allTags);
  const properties = useAppSelector(resourcePropertySelector);
  const hierarchies = useAppSelector(resourceHierarchySelector)[selected];
  const requested = routeTag ?? '';
  // The route's server counts from the first drawing on, before the shared selection follows it.
  const [shown, setShown] = useState<ShownResource>(() => ({
    server: node && servers.includes(node) ? node : selected,
    tag: requested,
  }));
  const record = properties[shown.server]?.[shown.tag] as ResourcePropertyRecord | undefined;
  const authenticated = servers.includes(selected);

  // Entering the page stamps the refresh time; a later change of server clears the errors.
  const entered = useRef(false);
  useEffect(() => {
    if (!selected) return;
    if (entered.current) dispatch(clearError());
    else dispatch(refreshUpdateTime());
    entered.current = true;
    void dispatch(fetchResourceTags(selected));
  }, [selected, dispatch]);

  // After every change of the server list (a refresh among them).
  const firstSystems = useRef(true);
  useEffect(() => {
    if (firstSystems.current) {
      firstSystems.current = false;
      return;
    }
    if (authenticated && alive) void dispatch(fetchResourceTags(selected));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [systems, dispatch]);

  // A new tag list chooses what to show; each choice reloads it, so a refresh shows fresh data.
  useEffect(() => {
    if (!tags || !selected || tags === tagsAtEntry.current[selected]) return;
    setShown((current) => {
      const currentRecord = properties[current.server]?.[current.tag] as ResourcePropertyRecord | undefined;
      return { server: selected, tag: chooseShownTag(tags, selected, current, requested, currentRecord) };
    });
    // Only the tag list decides; the records are read as they are then.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [tags, selected]);

  // A new route while the page stays (the address changed): show what it names.
  const routeSeen = useRef(`${node} ${routeTag}`);
  useEffect(() => {
    if (routeSeen.current === `${node} ${routeTag}`) return;
    routeSeen.current = `${node} ${routeTag}`;
    setShown({ server: node && servers.includes(node) ? node : selected, tag: requested });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [node, routeTag]);

  const load = useCallback((resource: ShownResource) => {
    if (!resource.tag || !resource.server) return Promise.resolve();
    return Promise.all([dispatch(fetchResourceProperty(resource)), dispatch(fetchResourceHierarchy(resource))]);
  }, [dispatch]);

  useEffect(() => {
    void load(shown);
  }, [shown, load]);

  const showTag = (tag: string) => {
    dispatch(clearError());
    setShown({ server: selected, tag });
  };

  const refresh = async () => {
    await dispatch(fetchAllSystems(primary));
    dispatch(refreshUpdateTime());
  };

  /** After a dialog's operation; a block mirror's action also changes the cluster's kit states. */
  const reload = async (afterKitAction = false) => {
    await load(shown);
    dispatch(refreshUpdateTime());
    if (afterKitAction && isMirror(record)) void dispatch(fetchAllStatusExtra(shown.server));
  };

  return {
    selected, servers, select, tags, shown, record, hierarchies, showTag, refresh, reload,
  };
}
