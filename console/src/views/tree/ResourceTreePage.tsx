// Route "/resource/tree", the landing page: for now the overview of the signed-in cluster.
import { PageHeader } from '../../core/shell/header/PageHeader';
import { AutoRefreshIntervalSetting } from '../../core/shell/header/AutoRefreshIntervalSetting';
import { ClusterOverview } from './ClusterOverview';
import { useTreeRefresh } from './useTreeRefresh';

export function ResourceTreePage() {
  const { guardedRefresh } = useTreeRefresh();
  return (
    <>
      <PageHeader
        titleKeys={['Resource', 'ResourceTree']}
        onRefresh={guardedRefresh}
        settings={<AutoRefreshIntervalSetting />}
        autoRefreshSwitch
      />
      <ClusterOverview />
    </>
  );
}
