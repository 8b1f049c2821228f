// The refresh of the cluster picture used by pages and after a re-authentication.
import { refreshUpdateTime } from '../../shell/uiSlice';
import type { AppDispatch, RootState } from '../appThunk';
import { fetchAllStatus, fetchAllStatusExtra, fetchSystemOrder } from './qvThunks';

/** A dialog's reload callback: settles once the page's picture has been refreshed. */
export type ReloadCallback = () => Promise<void>;

export const refreshCluster = () => async (dispatch: AppDispatch, getState: () => RootState) => {
  await dispatch(fetchSystemOrder());
  const primary = getState().user.primarySystemName;
  await dispatch(fetchAllStatus(primary));
  void dispatch(fetchAllStatusExtra(primary));
  dispatch(refreshUpdateTime());
};
