// Fetches the product information whenever the primary server becomes signed in.
import { useEffect } from 'react';
import { primarySystemNameSelector } from '../auth/userSelectors';
import { useAppDispatch, useAppSelector } from '../store/hooks';
import { fetchQVInfo } from '../store/qv/qvThunks';

export function ProductInfoLoader() {
  const dispatch = useAppDispatch();
  const primary = useAppSelector(primarySystemNameSelector);
  const authenticated = useAppSelector((state) => state.user.signInProgress[primary] === 'Authenticated');
  useEffect(() => {
    if (authenticated) void dispatch(fetchQVInfo(primary));
  }, [authenticated, primary, dispatch]);
  return null;
}
